/*
 * Draws a texture quad at one texel per pixel by writing to the surface's memory directly.
 * BlendQuad first decides whether it can take the quad, then cuts it to the clip and the surface,
 * and only then blends row by row; a refusal therefore leaves the target untouched. Colours are
 * tinted by Tinted and laid over the destination by Mix, both in integer arithmetic.
 */
#include "engine/render/detail/QuadBlending.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// x / 255 rounded, for x in 0..65025.
constexpr std::uint32_t Div255(std::uint32_t x) {
    // Avoids a division: 255 * 255 = 65025 gives (65153 + 254) >> 8 = 255, and 200 * 128 = 25600
    // gives 100.
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Red and blue move together in one word, green in another (alpha 0..256).
std::uint32_t Mix(std::uint32_t destination, std::uint32_t source, std::uint32_t alpha) {
    // Where the source is darker the unsigned difference wraps, and the addition and mask bring
    // the channel back in range. At alpha 256 the shift undoes the product and the source comes
    // out unchanged. The destination's top byte is kept.
    const std::uint32_t rb = destination & 0xFF00FF, g = destination & 0x00FF00;
    const std::uint32_t mixedRb = (rb + (((source & 0xFF00FF) - rb) * alpha >> 8)) & 0xFF00FF;
    const std::uint32_t mixedG = (g + (((source & 0x00FF00) - g) * alpha >> 8)) & 0x00FF00;
    return (destination & 0xFF000000u) | mixedRb | mixedG;
}

// The texel's colour times the tint (the tint itself for a white texel, as glyphs are).
std::uint32_t Tinted(std::uint32_t texel, Color32 tint, std::uint32_t packedTint) {
    // White times the tint is exactly the tint, so this only saves the multiplications.
    if ((texel & 0xFFFFFF) == 0xFFFFFF) return packedTint;
    return Div255((texel >> 16 & 0xFF) * tint.r) << 16 | Div255((texel >> 8 & 0xFF) * tint.g) << 8 |
           Div255((texel & 0xFF) * tint.b);
}

} // namespace

bool BlendQuad(SDL_Surface& target, const PixelRect& clip, std::span<const std::uint32_t> texels,
               int textureWidth, int textureHeight, const DrawQuad& quad) {
    const int width = static_cast<int>(std::lround(quad.source.width));
    const int height = static_cast<int>(std::lround(quad.source.height));
    if (std::lround(quad.destination.width) != width || std::lround(quad.destination.height) != height)
        return false;
    const int sourceX = static_cast<int>(std::lround(quad.source.x));
    const int sourceY = static_cast<int>(std::lround(quad.source.y));
    // A source reaching outside the texture is refused too, since the loop below reads texels
    // without further checks.
    if (sourceX < 0 || sourceY < 0 || sourceX + width > textureWidth || sourceY + height > textureHeight)
        return false;
    // An invisible quad counts as drawn, so the caller has no reason to try another way.
    if (quad.color.a == 0) return true;
    const int left = static_cast<int>(std::lround(quad.destination.x));
    const int top = static_cast<int>(std::lround(quad.destination.y));
    const int x0 = std::max({left, clip.x, 0}), y0 = std::max({top, clip.y, 0});
    const int x1 = std::min({left + width, clip.x + clip.width, target.w});
    const int y1 = std::min({top + height, clip.y + clip.height, target.h});
    const std::uint32_t packed =
        std::uint32_t(quad.color.r) << 16 | std::uint32_t(quad.color.g) << 8 | quad.color.b;
    for (int y = y0; y < y1; ++y) {
        // Pixels cut off at the left or top are skipped in the texture as well: with left = -3 and
        // x0 = 0, reading starts 3 texels into the source.
        const std::uint32_t* from = texels.data() +
                                    static_cast<std::size_t>(sourceY + y - top) * textureWidth +
                                    (sourceX + x0 - left);
        // The pitch is in bytes, so the row is found through a byte pointer before the cast to
        // pixels.
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * target.pitch) +
                   x0;
        for (int x = 0; x < x1 - x0; ++x) {
            std::uint32_t alpha = Div255((from[x] >> 24) * quad.color.a);
            if (alpha == 0) continue;
            alpha += alpha >> 7; // 255 becomes 256: an opaque texel covers exactly
            to[x] = Mix(to[x], Tinted(from[x], quad.color, packed), alpha);
        }
    }
    return true;
}

} // namespace engine::detail
