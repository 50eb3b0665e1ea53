// A 2-D image the renderer draws: straight-alpha RGBA pixels kept in memory, uploaded to the render
// device when first drawn and again after Apply(). Shared through std::shared_ptr; files load through
// TextureCache so one file is decoded once while anyone holds it. Main thread only (a texture decoded
// in the background is waited for by whatever first touches its pixels).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    // A transparent texture of the given size (at least 1x1).
    static std::shared_ptr<Texture> Create(int width, int height);
    // PNG, JPEG or SVG bytes; nullptr and a log line naming origin when they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const std::byte> bytes, std::string_view origin);
    // PNG bytes whose header gives a usable size: the texture has that size at once and its pixels are
    // decoded on a background thread, waited for when first used (transparent, with a log line, when
    // they do not decode). Other bytes decode here, as Decode.
    static std::shared_ptr<Texture> DecodeInBackground(std::vector<std::byte> bytes, std::string origin);
    // SVG text rasterised at the given size (0 keeps the document's own size).
    static std::shared_ptr<Texture> DecodeSvg(std::string_view svg, int width, int height,
                                              std::string_view origin);
    // One opaque white pixel, the texture of untextured graphics.
    static const std::shared_ptr<Texture>& white();

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    // Rows top to bottom, each pixel 0xAARRGGBB. Writes show once Apply() is called.
    virtual std::span<std::uint32_t> pixels();
    virtual void Apply();
    // Only these rows changed: uploads them alone (a glyph atlas page filling up).
    void ApplyRows(int first, int count);
    // (0, 0) is the top-left pixel. Transparent outside the texture.
    virtual Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 colour);
    // Replaces the pixels with a decoded image, resizing the texture; false (texture kept) on failure.
    bool LoadImage(std::span<const std::byte> bytes, std::string_view origin);

    // The device copy, created or refreshed on demand; nullptr without a device.
    SDL_Texture* native();

    // Unique in the process and new whenever what the texture shows may have changed (applied
    // pixels, a new image, its filtering, a frame drawn into it): a frame drawing it again with the
    // same stamp draws the same pixels.
    std::uint64_t stamp() const { return stamp_; }

protected:
    Texture(int width, int height);
    virtual SDL_Texture* CreateNative();
    void DropNative();
    void Touch();

    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* native_ = nullptr;
    std::uint64_t nativeDevice_ = 0;
    bool dirty_ = true;
    int dirtyTop_ = 0, dirtyBottom_ = 0; // rows to upload when not wholly dirty
    std::uint64_t stamp_ = 0;

private:
    void Adopt(SDL_Surface* surface);
    // Takes the background decode's pixels, waiting for them (transparent when they did not decode).
    void Resolve() const;
    // The background decode's surface once done, nullptr when it failed or there is none.
    SDL_Surface* TakeDecoded() const;

    struct Decoding;
    mutable std::unique_ptr<Decoding> decoding_; // the background decode not yet taken
};

} // namespace engine
