#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Larger images are refused before decoding: a hostile header must not claim gigabytes.
constexpr int MaximumSide = 8192;

SDL_Surface* NewSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("Texture surface failed: ") + SDL_GetError());
    SDL_FillRect(surface, nullptr, 0);
    return surface;
}

std::uint32_t ReadBigEndian32(const std::byte* bytes) {
    return (std::to_integer<std::uint32_t>(bytes[0]) << 24) |
           (std::to_integer<std::uint32_t>(bytes[1]) << 16) |
           (std::to_integer<std::uint32_t>(bytes[2]) << 8) | std::to_integer<std::uint32_t>(bytes[3]);
}

bool PngTooLarge(std::span<const std::byte> bytes) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0) return false;
    return ReadBigEndian32(bytes.data() + 16) > MaximumSide ||
           ReadBigEndian32(bytes.data() + 20) > MaximumSide;
}

// Converts to ARGB8888 and frees the original; nullptr when the image is unusable.
SDL_Surface* Normalise(SDL_Surface* decoded, std::string_view origin) {
    if (!decoded) {
        Log::Warning("Image {0} could not be decoded: {1}", origin, IMG_GetError());
        return nullptr;
    }
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > MaximumSide || decoded->h > MaximumSide) {
        Log::Warning("Image {0} has an unusable size {1}x{2}", origin, decoded->w, decoded->h);
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted) Log::Warning("Image {0} could not be converted: {1}", origin, SDL_GetError());
    return converted;
}

SDL_Surface* DecodeSurface(std::span<const std::byte> bytes, std::string_view origin) {
    if (bytes.empty()) {
        Log::Warning("Image {0} is empty", origin);
        return nullptr;
    }
    if (PngTooLarge(bytes)) {
        Log::Warning("Image {0} is larger than {1}x{1}", origin, MaximumSide);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Normalise(IMG_Load_RW(stream, 1), origin);
}

} // namespace

Texture::Texture(int width, int height)
    : width_(std::max(1, width))
    , height_(std::max(1, height)) {
    Touch();
}

Texture::~Texture() {
    DropNative();
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    std::shared_ptr<Texture> texture(
        new Texture(std::clamp(width, 1, MaximumSide), std::clamp(height, 1, MaximumSide)));
    texture->surface_ = NewSurface(texture->width_, texture->height_);
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::byte> bytes, std::string_view origin) {
    SDL_Surface* surface = DecodeSurface(bytes, origin);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(surface->w, surface->h));
    texture->surface_ = surface;
    return texture;
}

std::shared_ptr<Texture> Texture::DecodeSvg(std::string_view svg, int width, int height,
                                            std::string_view origin) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = Normalise(
        IMG_LoadSizedSVG_RW(stream, std::clamp(width, 0, MaximumSide), std::clamp(height, 0, MaximumSide)),
        origin);
    SDL_RWclose(stream);
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(surface->w, surface->h));
    texture->surface_ = surface;
    return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const std::shared_ptr<Texture> texture = [] {
        auto made = Create(1, 1);
        made->SetPixel(0, 0, {255, 255, 255, 255});
        made->Apply();
        return made;
    }();
    return texture;
}

void Texture::SetFilterMode(FilterMode mode) {
    if (filterMode_ == mode) return;
    filterMode_ = mode;
    Touch();
    if (native_ && RenderDevice::current() && nativeDevice_ == RenderDevice::current()->id())
        SDL_SetTextureScaleMode(native_,
                                mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

std::span<std::uint32_t> Texture::pixels() {
    return {static_cast<std::uint32_t*>(surface_->pixels), static_cast<std::size_t>(width_) * height_};
}

void Texture::Touch() {
    static std::uint64_t lastStamp = 0;
    stamp_ = ++lastStamp;
}

void Texture::Apply() {
    dirty_ = true;
    Touch();
}

void Texture::ApplyRows(int first, int count) {
    const int top = std::clamp(first, 0, height_), bottom = std::clamp(first + count, top, height_);
    if (bottom == top) return;
    Touch();
    if (dirtyBottom_ == dirtyTop_) {
        dirtyTop_ = top;
        dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top);
        dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint32_t p = static_cast<const std::uint32_t*>(surface_->pixels)[y * width_ + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels()[static_cast<std::size_t>(y) * width_ + x] =
        (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

bool Texture::LoadImage(std::span<const std::byte> bytes, std::string_view origin) {
    SDL_Surface* surface = DecodeSurface(bytes, origin);
    if (!surface) return false;
    Adopt(surface);
    return true;
}

void Texture::Adopt(SDL_Surface* surface) {
    DropNative();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    dirty_ = true;
    Touch();
}

void Texture::DropNative() {
    RenderDevice* device = RenderDevice::current();
    if (native_ && device && device->id() == nativeDevice_) SDL_DestroyTexture(native_);
    native_ = nullptr;
    nativeDevice_ = 0;
}

SDL_Texture* Texture::CreateNative() {
    return SDL_CreateTexture(RenderDevice::current()->native(), SDL_PIXELFORMAT_ARGB8888,
                             SDL_TEXTUREACCESS_STATIC, width_, height_);
}

SDL_Texture* Texture::native() {
    RenderDevice* device = RenderDevice::current();
    if (!device) return nullptr;
    if (nativeDevice_ != device->id()) {
        native_ = CreateNative();
        nativeDevice_ = native_ ? device->id() : 0;
        if (!native_) {
            Log::Error("Texture of {0}x{1} could not be created: {2}", width_, height_, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native_, filterMode_ == FilterMode::Point ? SDL_ScaleModeNearest
                                                                          : SDL_ScaleModeLinear);
        dirty_ = true;
    }
    if (dirty_ && surface_) {
        SDL_UpdateTexture(native_, nullptr, surface_->pixels, surface_->pitch);
        dirty_ = false;
        dirtyTop_ = dirtyBottom_ = 0;
    } else if (dirtyBottom_ > dirtyTop_ && surface_) {
        const SDL_Rect rows{0, dirtyTop_, width_, dirtyBottom_ - dirtyTop_};
        SDL_UpdateTexture(native_, &rows,
                          static_cast<std::uint8_t*>(surface_->pixels) + dirtyTop_ * surface_->pitch,
                          surface_->pitch);
        dirtyTop_ = dirtyBottom_ = 0;
    }
    return native_;
}

} // namespace engine
