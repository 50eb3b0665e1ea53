/*
 * Provides textures that can be drawn into, a pool that recycles them by size, and a CPU copy of
 * their pixels made on demand. A released texture waits in the pool under its size until
 * GetTemporary takes it or the end-of-frame hook drops it. The CPU copy is refreshed only when the
 * texture has been drawn into since the last read.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <algorithm>
#include <map>

namespace engine {

namespace {

constexpr int MaximumSide = 8192;
// A pooled texture nobody took back for this many frames is dropped (a resize passes through many sizes).
constexpr std::int64_t FramesKept = 3;

// The frame number at release decides how long the entry stays.
struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    std::int64_t releasedAt = 0;
};

// A multimap, because several free textures can share one width and height.
std::multimap<std::pair<int, int>, Pooled>& Pool() {
    static std::multimap<std::pair<int, int>, Pooled> pool;
    return pool;
}

std::pair<int, int> Clamped(int width, int height) {
    return {std::clamp(width, 1, MaximumSide), std::clamp(height, 1, MaximumSide)};
}

void DropUnused() {
    const std::int64_t now = Time::frameCount();
    // A texture released at frame 10 survives through frame 13 and goes at 14, when the difference
    // first exceeds 3.
    std::erase_if(Pool(), [now](const auto& entry) { return now - entry.second.releasedAt > FramesKept; });
}

} // namespace

RenderTexture::RenderTexture(int width, int height)
    : Texture(Clamped(width, height).first, Clamped(width, height).second) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& pool = Pool();
    // Clamped as in the constructor, so an oversized request finds the texture that was really
    // made for it.
    auto found = pool.find(Clamped(width, height));
    if (found == pool.end()) return Create(width, height);
    auto texture = std::move(found->second.texture);
    pool.erase(found);
    // A reused texture still has its old drawing, so pass DrawInto a clear colour unless
    // everything gets covered.
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    static PlayerLoop::Hook dropping;
    // Added on the first release; until then there is nothing to drop.
    if (!dropping) dropping = PlayerLoop::AddHook(FramePhase::EndOfFrame, DropUnused);
    // Read before the call below moves the pointer away.
    const std::pair<int, int> size{texture->width(), texture->height()};
    Pool().emplace(size, Pooled{std::move(texture), Time::frameCount()});
}

std::size_t RenderTexture::pooledCount() {
    return Pool().size();
}

void RenderTexture::ClearPool() {
    Pool().clear();
}

SDL_Texture* RenderTexture::CreateNative() {
    SDL_Texture* texture = SDL_CreateTexture(RenderDevice::current()->native(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture) return nullptr;
    // A new target starts transparent, not with whatever memory held.
    SDL_Renderer* renderer = RenderDevice::current()->native();
    // Creation can happen in the middle of drawing a list, so the target in use is put back
    // afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    return texture;
}

void RenderTexture::ReadBack() const {
    // Reading back from the device is slow, so an unchanged draw count reuses the copy.
    if (readBackAt_ == drawCount_ && !readBack_.empty()) return;
    readBack_.assign(static_cast<std::size_t>(width_) * height_, 0);
    RenderDevice* device = RenderDevice::current();
    // Even a read may have to create the device texture, which changes the object.
    auto* self = const_cast<RenderTexture*>(this);
    SDL_Texture* texture = self->native();
    if (!device || !texture) return;
    SDL_Renderer* renderer = device->native();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), width_ * 4) != 0)
        Log::Error("Reading a render texture failed: {0}", SDL_GetError());
    SDL_SetRenderTarget(renderer, previous);
    readBackAt_ = drawCount_;
}

// The span covers the CPU copy, and a read after the next draw overwrites it.
std::span<std::uint32_t> RenderTexture::pixels() {
    ReadBack();
    return readBack_;
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    // Outside the texture the result is a default Color32, with no read-back.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    ReadBack();
    const std::uint32_t p = readBack_[static_cast<std::size_t>(y) * width_ + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

} // namespace engine
