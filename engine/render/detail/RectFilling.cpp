/*
 * Fills a rect on the surface after cutting it to the clip and the surface's edges. FilledPixels
 * settles the rounding, and FillRect then either stores an opaque colour row by row or blends a
 * translucent one pixel by pixel.
 */
#include "engine/render/detail/RectFilling.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>

namespace engine::detail {

namespace {

// Truncated toward zero as SDL converts; far values are clamped first (the cast of a float beyond an
// int's range is undefined).
int Truncated(float value) {
    constexpr float Far = 1 << 24;
    return static_cast<int>(std::clamp(value, -Far, Far));
}

// Rounds down, unlike a rounded division: 127 * 200 / 255 is 99.6 and gives 99.
constexpr std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    return a * b / 255;
}

} // namespace

// A rect at 2.7, 3.2 with sides 0.4 and 5.9 covers 1 by 5 pixels from 2, 3.
PixelRect FilledPixels(const Rect& rect) {
    return {Truncated(rect.x), Truncated(rect.y), std::max(Truncated(rect.width), 1),
            std::max(Truncated(rect.height), 1)};
}

void FillRect(SDL_Surface& target, const PixelRect& clip, const Rect& rect, Color32 color) {
    if (color.a == 0) return;
    const PixelRect area = Intersect(Intersect(FilledPixels(rect), clip), {0, 0, target.w, target.h});
    if (area.empty()) return;
    auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * target.pitch) +
               area.x;
    };
    if (color.a == 255) {
        const std::uint32_t value = std::uint32_t(color.r) << 16 | std::uint32_t(color.g) << 8 | color.b;
        for (int y = area.y; y < area.bottom(); ++y)
            std::fill_n(row(y), area.width, value);
        return;
    }
    // The colour's share is the same for each pixel, so it is worked out once. Both shares round
    // down and their weights add up to 255, so a channel can't exceed 255 and spill into its
    // neighbour.
    const std::uint32_t r = Multiply(color.r, color.a), g = Multiply(color.g, color.a), b = Multiply(color.b, color.a);
    const std::uint32_t keep = 255u - color.a;
    for (int y = area.y; y < area.bottom(); ++y) {
        std::uint32_t* to = row(y);
        for (int x = 0; x < area.width; ++x) {
            const std::uint32_t p = to[x];
            to[x] = (Multiply(keep, p >> 16 & 0xFF) + r) << 16 | (Multiply(keep, p >> 8 & 0xFF) + g) << 8 |
                    (Multiply(keep, p & 0xFF) + b);
        }
    }
}

} // namespace engine::detail
