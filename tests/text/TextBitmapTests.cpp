// Rasterised text in its final colours, and the string cache that keeps it.
#include "engine/text/TextCache.h"

#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

TextSettings Settings(Color32 color = {255, 255, 255, 255}) {
    TextSettings settings;
    settings.fontSize = 24;
    settings.color = color;
    return settings;
}

// Opaque pixels (alpha 255) counted by colour.
std::map<std::uint32_t, int> SolidColours(const TextBitmap& bitmap) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t pixel : bitmap.pixels) {
        // Pixels are packed as 0xAARRGGBB, so the top byte is the alpha. Partly covered edge
        // pixels are left out of the count.
        if (pixel >> 24 == 255) ++counts[pixel];
    }
    return counts;
}

TEST(TextBitmap, CoversTheInkInStraightAlphaOfTheFinalColour) {
    // Green 200 is 0xC8, so a fully covered pixel must be 0xFF00C800.
    auto layout = TextLayout::Build("HI", Settings({0, 200, 0, 255}));
    auto bitmap = TextBitmap::Rasterize(*layout);
    ASSERT_GT(bitmap->width, 10);
    ASSERT_GT(bitmap->height, 10);
    EXPECT_EQ(bitmap->pixels.size(), static_cast<std::size_t>(bitmap->width * bitmap->height));
    // Stems of H and I are solid; every ink pixel keeps the colour and only alpha varies.
    auto solid = SolidColours(*bitmap);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid.begin()->first, 0xFF00C800u);
    for (std::uint32_t pixel : bitmap->pixels) {
        if (pixel >> 24) {
            // Straight alpha means the colour isn't scaled by coverage. An edge pixel of alpha 128
            // still holds green 200; with premultiplied alpha it would hold about 100. Pixels of
            // alpha 0 are skipped, as their colour doesn't show.
            EXPECT_EQ(pixel & 0xFFFFFF, 0x00C800u);
        }
    }
    // The ink starts near the box's top-left, below the ascent line.
    EXPECT_GE(bitmap->offset.x, 0);
    // The offset runs from the layout's top-left corner to the bitmap's. The bitmap covers just
    // the ink, so it starts lower than the layout's box, and its bottom may pass the box's by less
    // than one unit.
    EXPECT_LT(bitmap->offset.x, 4);
    EXPECT_GT(bitmap->offset.y, 0);
    EXPECT_LT(bitmap->offset.y + bitmap->height, layout->size().y + 1);
}

TEST(TextBitmap, ColourRunsArePaintedLeftToRight) {
    auto layout = TextLayout::Build("<color=#ff0000>II</color><color=#0000ff>II</color>", Settings());
    auto bitmap = TextBitmap::Rasterize(*layout);
    auto solid = SolidColours(*bitmap);
    // Indexing the map adds a zero count for a colour that isn't there, so a missing run fails the
    // comparison instead of throwing.
    EXPECT_GT(solid[0xFFFF0000u], 10);
    EXPECT_GT(solid[0xFF0000FFu], 10);
    // Both runs are the same two letters and so equally wide, which puts the border between red
    // and blue at half the width. Only fully opaque pixels are compared with it.
    int middle = bitmap->width / 2;
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x) {
            std::uint32_t pixel = bitmap->pixels[static_cast<std::size_t>(y * bitmap->width + x)];
            if (pixel == 0xFFFF0000u) {
                EXPECT_LT(x, middle);
            }
            if (pixel == 0xFF0000FFu) {
                EXPECT_GE(x, middle);
            }
        }
    }
}

TEST(TextBitmap, ScaleRasterisesMorePixelsForTheSameUnits) {
    TextSettings settings = Settings();
    auto one = TextBitmap::Rasterize(*TextLayout::Build("88", settings));
    settings.scale = 2;
    auto two = TextBitmap::Rasterize(*TextLayout::Build("88", settings));
    // Dividing the pixel width by the scale gives units again, and those must agree between the
    // two bitmaps. The tolerances leave room for rounding to whole pixels.
    EXPECT_NEAR(two->width, one->width * 2, 3);
    EXPECT_NEAR(two->width / two->scale, one->width / one->scale, 1.5f);
    // Spaces have no ink, so the result is a bitmap of width 0, not null.
    EXPECT_EQ(TextBitmap::Rasterize(*TextLayout::Build("   ", settings))->width, 0);
}

TEST(TextCache, KeysOnTextAndSettingsIncludingColour) {
    TextCache cache;
    RenderedText first = cache.Get("1:23.456", Settings());
    EXPECT_EQ(cache.Get("1:23.456", Settings()).bitmap, first.bitmap);
    // The colour is painted into the pixels, so a change of colour needs a bitmap of its own.
    // White, purple and the text ending in 457 make the three entries counted below.
    RenderedText purple = cache.Get("1:23.456", Settings({160, 0, 255, 255}));
    EXPECT_NE(purple.bitmap, first.bitmap);
    EXPECT_NE(cache.Get("1:23.457", Settings()).bitmap, first.bitmap);
    EXPECT_EQ(cache.count(), 3u);
    // A flashing label toggles between two entries and rasterises neither again.
    EXPECT_EQ(cache.Get("1:23.456", Settings({160, 0, 255, 255})).bitmap, purple.bitmap);
    EXPECT_EQ(cache.count(), 3u);
}

TEST(TextCache, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    TextCache cache(64 * 1024);
    RenderedText kept = cache.Get("kept", Settings());
    for (int i = 0; i < 500; ++i) {
        // Multiplying by 7919 gives a different text each time ("0", "7919", "15838"), so every
        // one of these calls adds an entry.
        cache.Get(std::to_string(i * 7919), Settings());
        // Asking for it again marks "kept" as recently used. At most three new texts come between
        // two such calls, so it is never the oldest entry when room is needed.
        if (i % 3 == 0) cache.Get("kept", Settings());
        ASSERT_LE(cache.bytes(), cache.byteBudget());
    }
    EXPECT_LT(cache.count(), 500u);
    EXPECT_EQ(cache.Get("kept", Settings()).bitmap, kept.bitmap);
    // Even a budget of zero leaves the entry used last; only Clear empties the cache.
    cache.SetByteBudget(0);
    EXPECT_EQ(cache.count(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

} // namespace
} // namespace engine
