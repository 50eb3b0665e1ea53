/*
 * Draws a finished layout into one pixel buffer in two passes. The first fetches each visible
 * glyph's bitmap, rounds its position to whole pixels and gathers the bounds of the ink. The
 * second blends the glyphs in layout order through Over, so later ones lie on top. The buffer can
 * only be sized between the passes, once the bounds are known.
 */
#include "engine/text/TextBitmap.h"

#include "engine/text/TextLayout.h"
#include "engine/text/detail/FontFace.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// A bitmap side past this is cut: a hostile text must not ask for gigabytes.
constexpr int MaxSide = 8192;

// Shared ownership keeps the bitmap alive from the measuring pass to the drawing pass.
struct Placed {
    std::shared_ptr<const detail::GlyphBitmap> bitmap;
    int x; // pixel of the bitmap's left column
    int y; // pixel of its top row
    Color32 color;
};

// Source over destination, both straight alpha, 8-bit.
std::uint32_t Over(std::uint32_t destination, Color32 color, unsigned coverage) {
    unsigned alpha = (coverage * color.a + 127) / 255;
    if (alpha == 0) return destination;
    unsigned destinationAlpha = destination >> 24;
    if (destinationAlpha == 0 || alpha == 255)
        return alpha << 24 | static_cast<unsigned>(color.r) << 16 | static_cast<unsigned>(color.g) << 8 |
               color.b;
    // What shows through is the destination's alpha times the remainder. Red at alpha 128 over
    // opaque blue gives below = 127 and out = 255, then red 128 and blue 127. Dividing by out
    // keeps the colour unpremultiplied.
    unsigned below = destinationAlpha * (255 - alpha) / 255;
    unsigned out = alpha + below;
    auto mix = [&](unsigned source, int shift) {
        unsigned under = destination >> shift & 0xFF;
        return (source * alpha + under * below + out / 2) / out;
    };
    return out << 24 | mix(color.r, 16) << 16 | mix(color.g, 8) << 8 | mix(color.b, 0);
}

} // namespace

std::shared_ptr<TextBitmap> TextBitmap::Rasterize(const TextLayout& layout) {
    auto result = std::make_shared<TextBitmap>();
    // The offset is divided by the scale, so zero, negative or NaN becomes 1.
    float scale = layout.settings().scale > 0 ? layout.settings().scale : 1;
    result->scale = scale;

    std::vector<Placed> placed;
    placed.reserve(layout.glyphs().size());
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        // Positions that are not finite must go before lround, whose result for them is
        // unspecified.
        if (!glyph.face || glyph.color.a == 0 || !std::isfinite(glyph.x) || !std::isfinite(glyph.y)) continue;
        auto bitmap = glyph.face->Glyph(glyph.index, glyph.pixelSize);
        if (bitmap->width == 0 || bitmap->height == 0) continue;
        constexpr long Far = 1L << 24;
        // Clamping to 16777216 either way keeps the later int sums from overflowing.
        int x = static_cast<int>(std::clamp(std::lround(glyph.x), -Far, Far)) + bitmap->left;
        int y = static_cast<int>(std::clamp(std::lround(glyph.y), -Far, Far)) - bitmap->top;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + bitmap->width);
        bottom = std::max(bottom, y + bitmap->height);
        placed.push_back({std::move(bitmap), x, y, glyph.color});
    }
    if (placed.empty()) return result;
    // The cut keeps the left and top edges, and limits the buffer to 8192 * 8192 * 4 bytes, or 256
    // MiB.
    right = std::min(right, left + MaxSide);
    bottom = std::min(bottom, top + MaxSide);

    result->width = right - left;
    result->height = bottom - top;
    result->offset = {static_cast<float>(left) / scale, static_cast<float>(top) / scale};
    result->pixels.assign(static_cast<std::size_t>(result->width) * result->height, 0);
    for (const Placed& glyph : placed) {
        const detail::GlyphBitmap& bitmap = *glyph.bitmap;
        // A glyph starting beyond a cut edge gets a count of zero or less, so none of its pixels
        // are written.
        int rows = std::min(bitmap.height, bottom - glyph.y);
        int columns = std::min(bitmap.width, right - glyph.x);
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t* coverage =
                bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width;
            std::uint32_t* out = result->pixels.data() +
                                 static_cast<std::size_t>(glyph.y - top + row) * result->width +
                                 (glyph.x - left);
            for (int column = 0; column < columns; ++column) {
                if (coverage[column]) out[column] = Over(out[column], glyph.color, coverage[column]);
            }
        }
    }
    return result;
}

} // namespace engine
