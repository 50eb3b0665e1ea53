// A texture the renderer draws into (the map camera's target), shown on screen by a RawImage. Its
// pixels live on the render device; pixels() and GetPixel read them back (slow, for tests and
// captures). GetTemporary / ReleaseTemporary keep a pool keyed by the size made (sides clamped to
// 1..8192); a pooled texture not taken again within a few frames is dropped. Main thread only.
#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace engine {

class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    // A pooled texture of that size (contents undefined until drawn); hand it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);
    // Drops every pooled texture not in use.
    static void ClearPool();
    static std::size_t pooledCount();

    std::span<std::uint32_t> pixels() override;
    void Apply() override {}
    Color32 GetPixel(int x, int y) const override;

    // Frames in which the device drew into it (a fresh texture is 0).
    std::uint64_t drawCount() const { return drawCount_; }

private:
    friend class RenderDevice;
    RenderTexture(int width, int height);
    SDL_Texture* CreateNative() override;
    void ReadBack() const;

    std::uint64_t drawCount_ = 0;
    mutable std::vector<std::uint32_t> readBack_;
    mutable std::uint64_t readBackAt_ = ~0ull;
};

} // namespace engine
