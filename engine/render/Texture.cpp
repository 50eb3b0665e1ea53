/*
 * Keeps an image as an SDL surface in memory and a device texture, and carries changes from the
 * first to the second. Images start as transparent surfaces, decoded bytes or a future filled by a
 * decoder thread, which Resolve turns into a surface when pixels are first needed. Writers change
 * pixels and then call Apply or ApplyRows, which record what is stale and renew the stamp. The
 * upload waits until native() is asked for the device copy.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {

namespace {

// Larger images are refused before decoding: a hostile header must not claim gigabytes.
constexpr int MaximumSide = 8192;

// Cleared to zero, which is transparent in ARGB8888. Throws when SDL cannot make the surface, so
// the result is not null.
SDL_Surface* NewSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("Texture surface failed: ") + SDL_GetError());
    SDL_FillRect(surface, nullptr, 0);
    return surface;
}

// Most significant byte first, as PNG stores integers: 00 00 01 00 reads as 256.
std::uint32_t ReadBigEndian32(const std::byte* bytes) {
    return (std::to_integer<std::uint32_t>(bytes[0]) << 24) |
           (std::to_integer<std::uint32_t>(bytes[1]) << 16) |
           (std::to_integer<std::uint32_t>(bytes[2]) << 8) | std::to_integer<std::uint32_t>(bytes[3]);
}

// Width and height as a PNG's header gives them; none for other bytes.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngHeaderSize(std::span<const std::byte> bytes) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length and type (4 + 4), then width at
    // 16 and height at 20. With fewer, the reads below would run past the end.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0) return std::nullopt;
    return std::pair{ReadBigEndian32(bytes.data() + 16), ReadBigEndian32(bytes.data() + 20)};
}

// False for bytes that are not a PNG; Normalise checks the size of those once they are decoded.
bool PngTooLarge(std::span<const std::byte> bytes) {
    const auto size = PngHeaderSize(bytes);
    return size && (size->first > MaximumSide || size->second > MaximumSide);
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
    // The 1 makes SDL_image close the stream, also when loading fails.
    return Normalise(IMG_Load_RW(stream, 1), origin);
}

// The PNG's size from its header, or none for other bytes and sizes that are not usable.
std::optional<std::pair<int, int>> PngSize(std::span<const std::byte> bytes) {
    const auto size = PngHeaderSize(bytes);
    if (!size || size->first == 0 || size->second == 0 || PngTooLarge(bytes)) return std::nullopt;
    return std::pair{static_cast<int>(size->first), static_cast<int>(size->second)};
}

// One thread decoding images in the order asked; it ends with the process.
class BackgroundDecoder {
public:
    static BackgroundDecoder& Instance() {
        static BackgroundDecoder decoder;
        return decoder;
    }
    // The task owns its bytes and name, so they outlive the caller's. The future is taken before
    // the task moves into the queue and leaves the local one empty.
    std::future<SDL_Surface*> Decode(std::vector<std::byte> bytes, std::string origin) {
        std::packaged_task<SDL_Surface*()> task(
            [bytes = std::move(bytes), origin = std::move(origin)] { return DecodeSurface(bytes, origin); });
        auto decoded = task.get_future();
        std::lock_guard guard(mutex_);
        tasks_.push_back(std::move(task));
        wake_.notify_one();
        return decoded;
    }

private:
    BackgroundDecoder()
        : thread_([this](std::stop_token stop) { Run(stop); }) {}
    void Run(std::stop_token stop) {
        for (;;) {
            std::packaged_task<SDL_Surface*()> task;
            {
                std::unique_lock lock(mutex_);
                // Wakes for a task or a stop request. After a stop the queue is still worked off,
                // as the thread returns only when it finds no task.
                wake_.wait(lock, stop, [this] { return !tasks_.empty(); });
                if (tasks_.empty()) return SDL_TLSCleanup(); // the error texts SDL keeps per thread
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            // Run without the lock, so more images can be queued while one decodes.
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<SDL_Surface*()>> tasks_;
    std::jthread thread_; // last: stopped before the queue goes
};

} // namespace

struct Texture::Decoding {
    std::future<SDL_Surface*> surface;
};

Texture::Texture(int width, int height)
    : width_(std::max(1, width))
    , height_(std::max(1, height)) {
    Touch();
}

// A pending decode is waited for here, because its surface has no other owner to free it.
Texture::~Texture() {
    if (SDL_Surface* decoded = TakeDecoded()) SDL_FreeSurface(decoded);
    DropNative();
    if (surface_) SDL_FreeSurface(surface_);
}

// Sides are clamped rather than refused: 0 x 9000 gives 1 x 8192.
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

std::shared_ptr<Texture> Texture::DecodeInBackground(std::vector<std::byte> bytes, std::string origin) {
    // The size must be right as soon as the texture is returned, so bytes without a usable PNG
    // header take the blocking path.
    const auto size = PngSize(bytes);
    if (!size) return Decode(bytes, origin);
    // The PNG reader is set up here once, so the decoder thread only reads that it is.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!pngReady) return Decode(bytes, origin);
    std::shared_ptr<Texture> texture(new Texture(size->first, size->second));
    texture->decoding_ = std::make_unique<Decoding>(
        Decoding{BackgroundDecoder::Instance().Decode(std::move(bytes), std::move(origin))});
    return texture;
}

// The caller owns the returned surface. A future can be read once, so decoding_ is cleared and
// later calls return nullptr.
SDL_Surface* Texture::TakeDecoded() const {
    if (!decoding_) return nullptr;
    SDL_Surface* decoded = nullptr;
    try {
        decoded = decoding_->surface.get();
    } catch (const std::future_error&) {
        // The decoder went first (the process is ending).
    }
    decoding_.reset();
    // The header's size was already given out and pixel indexing relies on it, so a surface of
    // another size is dropped.
    if (decoded && (decoded->w != width_ || decoded->h != height_)) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    return decoded;
}

// Const because reading pixels can trigger it. A failed decode gets a transparent surface of the
// promised size, so the pixel readers find a surface either way.
void Texture::Resolve() const {
    if (!decoding_) return;
    SDL_Surface* decoded = TakeDecoded();
    auto& self = const_cast<Texture&>(*this);
    self.surface_ = decoded ? decoded : NewSurface(width_, height_);
    self.dirty_ = true;
}

std::shared_ptr<Texture> Texture::DecodeSvg(std::string_view svg, int width, int height,
                                            std::string_view origin) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = Normalise(
        IMG_LoadSizedSVG_RW(stream, std::clamp(width, 0, MaximumSide), std::clamp(height, 0, MaximumSide)),
        origin);
    // IMG_LoadSizedSVG_RW leaves the stream open, unlike the load in DecodeSurface.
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

// Filtering changes what is drawn, so the stamp is renewed, but no pixels need uploading. Without
// a copy on the current device the mode is just stored, and native() applies it on creation.
void Texture::SetFilterMode(FilterMode mode) {
    if (filterMode_ == mode) return;
    filterMode_ = mode;
    Touch();
    if (native_ && RenderDevice::current() && nativeDevice_ == RenderDevice::current()->id())
        SDL_SetTextureScaleMode(native_,
                                mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// One span can cover the surface because its 32-bit rows carry no padding. It dangles once
// LoadImage swaps the surface.
std::span<std::uint32_t> Texture::pixels() {
    Resolve();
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

// Clamps the rows to the texture and widens one pending range, where equal ends mean none.
// ApplyRows(2, 3) then ApplyRows(10, 2) leaves rows 2 up to 12 to upload, including the untouched
// ones between.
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

// Positions outside return before Resolve, so they wait for no decode. 0x80FF0000 comes back as
// red 255 with alpha 128.
Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    Resolve();
    const std::uint32_t p = static_cast<const std::uint32_t*>(surface_->pixels)[y * width_ + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels()[static_cast<std::size_t>(y) * width_ + x] =
        (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

// Decodes first, so a failure leaves the old image alone. A pending background decode is then
// discarded, or a later Resolve would put its pixels over the new image.
bool Texture::LoadImage(std::span<const std::byte> bytes, std::string_view origin) {
    SDL_Surface* surface = DecodeSurface(bytes, origin);
    if (!surface) return false;
    if (SDL_Surface* decoded = TakeDecoded()) SDL_FreeSurface(decoded);
    Adopt(surface);
    return true;
}

// Takes ownership of the surface. The device copy is dropped because its size is fixed at
// creation; native() then makes one in the new size.
void Texture::Adopt(SDL_Surface* surface) {
    DropNative();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    dirty_ = true;
    Touch();
}

// Destroys the handle only when its own device is current. SDL frees a renderer's textures with
// the renderer, so a handle from an earlier device is merely forgotten.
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
        // The new copy holds no pixels yet, so the whole image goes up even if just some rows had
        // changed.
        dirty_ = true;
    }
    // Must precede the dirty check, since taking a finished decode sets dirty_.
    Resolve();
    if (dirty_ && surface_) {
        SDL_UpdateTexture(native_, nullptr, surface_->pixels, surface_->pitch);
        dirty_ = false;
        // The full upload included any marked rows, so their range is emptied too.
        dirtyTop_ = dirtyBottom_ = 0;
    } else if (dirtyBottom_ > dirtyTop_ && surface_) {
        // With a width of 100 the pitch is 400 bytes, so rows 2 up to 5 are read from byte 800 and
        // fill a rectangle 3 high.
        const SDL_Rect rows{0, dirtyTop_, width_, dirtyBottom_ - dirtyTop_};
        SDL_UpdateTexture(native_, &rows,
                          static_cast<std::uint8_t*>(surface_->pixels) + dirtyTop_ * surface_->pitch,
                          surface_->pitch);
        dirtyTop_ = dirtyBottom_ = 0;
    }
    return native_;
}

} // namespace engine
