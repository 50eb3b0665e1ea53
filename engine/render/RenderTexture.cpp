#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <algorithm>
#include <map>

namespace engine {

namespace {

std::multimap<std::pair<int, int>, std::shared_ptr<RenderTexture>>& Pool() {
    static std::multimap<std::pair<int, int>, std::shared_ptr<RenderTexture>> pool;
    return pool;
}

} // namespace

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::clamp(width, 1, 8192), std::clamp(height, 1, 8192)) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height) {
    auto& pool = Pool();
    auto found = pool.find({width, height});
    if (found == pool.end()) return Create(width, height);
    auto texture = std::move(found->second);
    pool.erase(found);
    return texture;
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    const std::pair<int, int> size{texture->width(), texture->height()};
    Pool().emplace(size, std::move(texture));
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
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, previous);
    return texture;
}

void RenderTexture::ReadBack() const {
    if (readBackAt_ == drawCount_ && !readBack_.empty()) return;
    readBack_.assign(static_cast<std::size_t>(width_) * height_, 0);
    RenderDevice* device = RenderDevice::current();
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

std::span<std::uint32_t> RenderTexture::pixels() {
    ReadBack();
    return readBack_;
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    ReadBack();
    const std::uint32_t p = readBack_[static_cast<std::size_t>(y) * width_ + x];
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

} // namespace engine
