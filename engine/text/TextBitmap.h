// A laid-out text rasterised into pixels in its final colours: rows top to bottom, each pixel
// 0xAARRGGBB with straight (not premultiplied) alpha, the format a streaming ARGB8888 texture takes.
// The bitmap covers the glyphs' ink; `offset` places its top-left pixel relative to the box.
#pragma once

#include "engine/core/Vector.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TextLayout;

struct TextBitmap {
    int width = 0; // pixels; 0 for a text with no ink
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Units from the box's top-left corner to the bitmap's top-left pixel.
    Vector2 offset;
    // Pixels per unit: draw the bitmap at width / scale by height / scale units.
    float scale = 1;
    // The render layer's device copy (a texture made once from the pixels), dropped with the bitmap.
    mutable std::shared_ptr<void> deviceCopy;

    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }

    static std::shared_ptr<TextBitmap> Rasterize(const TextLayout& layout);
};

} // namespace engine
