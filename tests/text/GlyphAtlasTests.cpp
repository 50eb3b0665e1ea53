// Glyphs rasterised once into the shared atlas pages, and the layout cache that leaves colour out.
#include "engine/core/PlayerLoop.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextCache.h"
#include "engine/text/detail/FontFace.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TextSettings Settings(Color32 color = {255, 255, 255, 255}) {
    TextSettings settings;
    settings.fontSize = 24;
    settings.color = color;
    return settings;
}

detail::FontFace& Face() {
    return *Font::Default()->Face(FontStyle::Normal);
}

unsigned Index(char32_t codePoint) {
    return Face().GlyphIndex(codePoint);
}

// The coverage a glyph left in its page: its pixels with any ink.
int InkPixels(GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    const GlyphAtlas::Page& page = atlas.page(glyph.page);
    int ink = 0;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
            ink += page.coverage[static_cast<std::size_t>(y) * page.size + x] > 0;
    return ink;
}

bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(GlyphAtlas, RasterisesAGlyphOncePerFaceAndPixelSize) {
    GlyphAtlas atlas(256, 2);
    const AtlasGlyph h = atlas.Find(Face(), Index('H'), 24);
    ASSERT_GE(h.page, 0);
    EXPECT_GT(h.width, 8);
    EXPECT_GT(h.top, 10); // its top row is well above the baseline
    EXPECT_GT(InkPixels(atlas, h), h.width * h.height / 4);
    EXPECT_EQ(atlas.rasterised(), 1u);
    // Found again: the same place, nothing rasterised.
    const AtlasGlyph again = atlas.Find(Face(), Index('H'), 24);
    EXPECT_EQ(again.x, h.x);
    EXPECT_EQ(again.y, h.y);
    EXPECT_EQ(atlas.rasterised(), 1u);
    // Another size or glyph is another entry beside it, never on top of it.
    const AtlasGlyph large = atlas.Find(Face(), Index('H'), 48);
    const AtlasGlyph i = atlas.Find(Face(), Index('I'), 24);
    EXPECT_EQ(atlas.rasterised(), 3u);
    EXPECT_GT(large.height, h.height * 3 / 2);
    EXPECT_FALSE(Overlap(h, large) || Overlap(h, i) || Overlap(large, i));
    // A space has no ink and takes no room.
    EXPECT_EQ(atlas.Find(Face(), Index(' '), 24).page, -1);
}

TEST(GlyphAtlas, RequestedCharactersAreRasterisedAhead) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const std::uint64_t before = atlas.rasterised();
    Font::Condensed()->RequestCharactersInTexture("0123456789:.+", 37.25f, FontStyle::Bold);
    EXPECT_EQ(atlas.rasterised(), before + 13);
    Font::Condensed()->RequestCharactersInTexture("0123", 37.25f, FontStyle::Bold);
    EXPECT_EQ(atlas.rasterised(), before + 13);
}

// Glyphs at ever new sizes, a frame at a time: the atlas recycles idle pages and stays within its
// page limit, and the glyphs of the current frame keep their pixels.
TEST(GlyphAtlas, RecyclingIdlePagesKeepsMemoryBounded) {
    PlayerLoop loop;
    GlyphAtlas atlas(128, 2);
    for (int frame = 0; frame < 60; ++frame) {
        const float size = 12.0f + static_cast<float>(frame) / 4;
        const AtlasGlyph first = atlas.Find(Face(), Index('W'), size);
        for (char32_t c : U"ABCDEFGH")
            atlas.Find(Face(), Index(c), size);
        ASSERT_LE(atlas.pageCount(), 2);
        EXPECT_GT(InkPixels(atlas, atlas.Find(Face(), Index('W'), size)), 0);
        EXPECT_EQ(atlas.Find(Face(), Index('W'), size).x, first.x);
        loop.Step(1.0 / 30);
    }
    EXPECT_GT(atlas.evictions(), 3u);
    EXPECT_LE(atlas.bytes(), 2u * 128 * 128);
}

TEST(GlyphAtlas, OneFrameNeedingMoreThanTheLimitGrowsOnlyToTwiceIt) {
    PlayerLoop loop;
    GlyphAtlas atlas(64, 2);
    std::vector<AtlasGlyph> frame;
    for (float size = 30; size < 90; size += 3)
        frame.push_back(atlas.Find(Face(), Index('M'), size));
    EXPECT_EQ(atlas.pageCount(), 4);
    // A hostile size is clamped and a glyph larger than a page is cut to it.
    const AtlasGlyph huge = atlas.Find(Face(), Index('M'), 1e9f);
    EXPECT_LE(huge.width, 64);
    EXPECT_LE(huge.height, 64);
}

TEST(TextCache, KeysOnTextAndSettingsButNotColour) {
    TextCache cache;
    auto first = cache.Get("1:23.456", Settings());
    EXPECT_EQ(cache.Get("1:23.456", Settings()), first);
    // Another colour or alpha is the same layout: a flashing or fading label lays out nothing.
    EXPECT_EQ(cache.Get("1:23.456", Settings({160, 0, 255, 255})), first);
    EXPECT_EQ(cache.Get("1:23.456", Settings({255, 255, 255, 40})), first);
    EXPECT_EQ(first->settings().color, Color32(255, 255, 255, 255));
    EXPECT_NE(cache.Get("1:23.457", Settings()), first);
    TextSettings bold = Settings();
    bold.fontStyle = FontStyle::Bold;
    EXPECT_NE(cache.Get("1:23.456", bold), first);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.builds(), 3u);
}

TEST(TextCache, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    TextCache cache(64 * 1024);
    auto kept = cache.Get("kept", Settings());
    for (int i = 0; i < 500; ++i) {
        cache.Get(std::to_string(i * 7919), Settings());
        if (i % 3 == 0) cache.Get("kept", Settings());
        ASSERT_LE(cache.bytes(), cache.byteBudget());
    }
    EXPECT_LT(cache.count(), 500u);
    EXPECT_EQ(cache.Get("kept", Settings()), kept);
    cache.SetByteBudget(0);
    EXPECT_EQ(cache.count(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.bytes(), 0u);
}

} // namespace
} // namespace engine
