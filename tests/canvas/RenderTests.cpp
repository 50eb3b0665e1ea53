/*
 * Draws into small offscreen devices, render textures and a headless display, then reads single
 * pixels back to check fills, copies, clips, quads and blending. Commands are first recorded in a
 * DrawList and take effect when the list is handed to Draw or DrawInto, in the order they were
 * added. The other tests cover where pixels come from and how long they live: the texture cache,
 * decoding at once and in the background, SVG, and the pool of temporary render textures. Here y
 * counts down from the top, so row 0 is the first row of a saved picture.
 */
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "tests/support/LogCapture.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using namespace engine;

namespace {

// The loop is declared first, so it exists before the device and outlives it. The pixel positions
// in the tests are chosen for the 64 x 48 surface.
struct RenderTest : ::testing::Test {
    PlayerLoop loop;
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(64, 48);
};

} // namespace

TEST_F(RenderTest, FillsBlendCopiesAndClipsDrawWhereAndHowAsked) {
    auto texture = Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, {0, 255, 0, 255});
    texture->Apply();

    DrawList list;
    list.Fill({0, 0, 20, 20}, {255, 0, 0, 255});
    // Half-transparent blue goes over the red already there: alpha 128 leaves 127 of the red and
    // adds 128 of blue, which gives (127, 0, 128).
    list.Fill({0, 0, 10, 10}, {0, 0, 255, 128});
    // The 4 x 4 texture is stretched to 8 x 8 and covers x 30 to 38, so the read at (33, 3) falls
    // inside it.
    list.Copy(*texture, texture->rect(), {30, 0, 8, 8});
    list.PushClip({40, 20, 5, 5});
    // The fill spans (30, 10) to (60, 40), but only the clip's 5 x 5 pixels from (40, 20) may
    // change. The point (35, 15) is inside the fill and outside the clip, and must stay black.
    list.Fill({30, 10, 30, 30}, {255, 255, 255, 255});
    list.PopClip();
    device->Clear(Color::black());
    device->Draw(list);

    EXPECT_EQ(device->ReadPixel(15, 15), Color32(255, 0, 0, 255));
    EXPECT_EQ(device->ReadPixel(5, 5), Color32(127, 0, 128, 255));
    EXPECT_EQ(device->ReadPixel(33, 3), Color32(0, 255, 0, 255));
    EXPECT_EQ(device->ReadPixel(42, 22), Color32(255, 255, 255, 255));
    EXPECT_EQ(device->ReadPixel(35, 15), Color32(0, 0, 0, 255));
}

TEST_F(RenderTest, RenderTextureKeepsWhatWasDrawnIntoItAndShowsOnScreen) {
    auto target = RenderTexture::Create(16, 16);
    DrawList inner;
    inner.Fill({0, 0, 8, 16}, {255, 255, 0, 255});
    // The triangle fills the upper right of the right half. Its slanted edge runs from (8, 0) to
    // (16, 16) and is at x 15 when y is 14, so (15, 2) is inside while (9, 14) is outside and
    // keeps the clear colour's alpha of 0.
    DrawVertex triangle[3] = {
        {{8, 0}, {0, 0, 255, 255}, {}}, {{16, 0}, {0, 0, 255, 255}, {}}, {{16, 16}, {0, 0, 255, 255}, {}}};
    const int indices[3] = {0, 1, 2};
    // Without a texture the vertex colours alone decide the pixels.
    inner.Geometry(nullptr, triangle, 3, indices, 3);
    device->DrawInto(*target, inner, Color::clear());

    EXPECT_EQ(target->GetPixel(2, 8), Color32(255, 255, 0, 255));
    EXPECT_EQ(target->GetPixel(15, 2), Color32(0, 0, 255, 255));
    EXPECT_EQ(target->GetPixel(9, 14).a, 0);

    DrawList screen;
    // The copy doubles the size, so screen (4, 16) shows texel (2, 8) and (18, 28) shows (9, 14).
    // The latter is transparent, and the black below must show through.
    screen.Copy(*target, target->rect(), {0, 0, 32, 32});
    device->Clear(Color::black());
    device->Draw(screen);
    EXPECT_EQ(device->ReadPixel(4, 16), Color32(255, 255, 0, 255));
    EXPECT_EQ(device->ReadPixel(18, 28), Color32(0, 0, 0, 255));
}

// Quads multiply their texel by their colour and blend by both alphas: blended by the device onto its
// own surface, drawn as geometry into a render texture, alike; clipped; a scaling quad still draws.
TEST_F(RenderTest, QuadsDrawTheirTexelsInTheirColoursOnScreenAndIntoRenderTextures) {
    struct Case {
        Color32 texel, colour, expected;
    };
    // The expected colours are over black. In the second case the texel's alpha of 128 halves the
    // green, in the third the quad's own alpha does the same, and in the fourth magenta times
    // yellow leaves red.
    const Case cases[] = {
        {{255, 255, 255, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}},
        {{255, 255, 255, 128}, {0, 255, 0, 255}, {0, 128, 0, 255}},
        {{255, 255, 255, 255}, {0, 255, 0, 128}, {0, 128, 0, 255}},
        {{255, 0, 255, 255}, {255, 255, 0, 255}, {255, 0, 0, 255}},
        {{255, 255, 255, 0}, {255, 255, 255, 255}, {0, 0, 0, 255}},
    };
    const int count = static_cast<int>(std::size(cases));
    auto texture = Texture::Create(count, 1);
    for (int i = 0; i < count; ++i)
        texture->SetPixel(i, 0, cases[i].texel);
    texture->Apply();
    DrawList list;
    list.Fill({0, 0, 64, 48}, {0, 0, 0, 255});
    // The list hands out room for the quads and the test fills it in place. The one extra entry is
    // for the scaled quad.
    std::span<DrawQuad> quads = list.Quads(*texture, count + 1);
    // Each case has its own texel and its own screen pixel, 8 apart: x 4, 12, 20, 28 and 36. The
    // gaps let the check at 5 + 8 * i catch a quad that spills over by a pixel.
    for (int i = 0; i < count; ++i)
        quads[i] = {{float(i), 0, 1, 1}, {float(4 + 8 * i), 4, 1, 1}, cases[i].colour};
    quads[count] = {{0, 0, 1, 1}, {4, 20, 8, 8}, {0, 0, 255, 255}}; // scaled
    list.PushClip({0, 30, 64, 18});
    // The quad's only row is 29 and the clip starts at 30, so an edge that is off by one would
    // show red.
    list.Quads(*texture, 1)[0] = {{0, 0, 1, 1}, {4, 29, 1, 1}, {255, 0, 0, 255}}; // outside the clip
    list.PopClip();

    device->Clear(Color::black());
    device->Draw(list);
    auto target = RenderTexture::Create(64, 48);
    // The same list is replayed into a render texture, so both ways of drawing are held to the
    // same expected colours.
    device->DrawInto(*target, list, Color::black());
    // The two ways may round a blend differently, so each channel may be off by 2.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(device->ReadPixel(4 + 8 * i, 4), cases[i].expected));
        EXPECT_TRUE(near(target->GetPixel(4 + 8 * i, 4), cases[i].expected));
        EXPECT_TRUE(near(device->ReadPixel(5 + 8 * i, 4), {0, 0, 0, 255})); // one pixel, no more
    }
    EXPECT_TRUE(near(device->ReadPixel(10, 26), {0, 0, 255, 255}));
    EXPECT_TRUE(near(target->GetPixel(10, 26), {0, 0, 255, 255}));
    EXPECT_TRUE(near(device->ReadPixel(4, 29), {0, 0, 0, 255}));
    EXPECT_TRUE(near(target->GetPixel(4, 29), {0, 0, 0, 255}));
}

// Identity is compared by address: a released texture must be handed out again for the same size.
// While it is held by again, a further request must get a different one.
TEST_F(RenderTest, TemporaryRenderTexturesComeBackFromThePool) {
    auto first = RenderTexture::GetTemporary(30, 20);
    auto* raw = first.get();
    RenderTexture::ReleaseTemporary(std::move(first));
    auto again = RenderTexture::GetTemporary(30, 20);
    EXPECT_EQ(again.get(), raw);
    EXPECT_NE(RenderTexture::GetTemporary(30, 20).get(), raw);
    // Empties the pool, so no texture from this test is found by a later one.
    RenderTexture::ClearPool();
}

TEST_F(RenderTest, ScreenshotRoundTripsThroughTheTextureCacheOnceWhileHeld) {
    DrawList list;
    // Only the top half is painted. Reads at rows 5 and 40 then also show that the picture is not
    // saved or loaded upside down.
    list.Fill({0, 0, 64, 24}, {10, 200, 30, 255});
    device->Clear(Color::white());
    device->Draw(list);
    const auto path = (std::filesystem::temp_directory_path() / "render-test-shot.png").string();
    ASSERT_TRUE(device->SavePng(path));

    auto texture = TextureCache::Load(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->GetPixel(5, 5), Color32(10, 200, 30, 255));
    EXPECT_EQ(texture->GetPixel(5, 40), Color32(255, 255, 255, 255));
    // A second load gives the same object, and a sprite made from the path shares it as well, so
    // the file's pixels exist once.
    EXPECT_EQ(TextureCache::Load(path), texture);
    EXPECT_EQ(TextureCache::LoadSprite(path)->texture(), texture);
    // The cache does not keep textures alive by itself. The sprite above was a temporary and is
    // already gone, so dropping this last holder must bring the count to 0.
    texture.reset();
    EXPECT_EQ(TextureCache::count(), 0u);
    std::filesystem::remove(path);
}

TEST_F(RenderTest, BadImagesAreRefusedWithoutATexture) {
    const std::byte junk[] = {std::byte{1}, std::byte{2}, std::byte{3}};
    // Failure is reported as a null texture, for bytes in memory and for a missing file alike, so
    // callers have to test the result.
    EXPECT_EQ(Texture::Decode(junk, "junk"), nullptr);
    EXPECT_EQ(Texture::Decode({}, "empty"), nullptr);
    // A PNG header claiming a 100000 x 100000 image.
    unsigned char huge[33] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                              'R',  0,   1,   0x86, 0xa0, 0,    1,    0x86, 0xa0, 8, 6, 0,  0,   0};
    EXPECT_EQ(Texture::Decode(std::as_bytes(std::span(huge)), "huge"), nullptr);
    EXPECT_EQ(TextureCache::Load("/nonexistent/image.png"), nullptr);
}

// A PNG decoded in the background has its size at once, and whatever first touches its pixels sees
// the decoded ones.
TEST_F(RenderTest, PicturesDecodedInTheBackgroundShowTheirPixelsHoweverFirstTouched) {
    // Makes real PNG bytes by drawing, saving and reading the file back: rows 0 to 23 in the given
    // colour and white below. The file is removed before returning, so the bytes are all the later
    // decoding has to work from.
    const auto bytesOf = [&](Color32 top) {
        DrawList list;
        list.Fill({0, 0, 64, 24}, top);
        device->Clear(Color::white());
        device->Draw(list);
        const auto path = (std::filesystem::temp_directory_path() / "render-test-background.png").string();
        EXPECT_TRUE(device->SavePng(path));
        std::ifstream file(path, std::ios::binary);
        std::vector<char> text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        std::vector<std::byte> bytes(text.size());
        std::memcpy(bytes.data(), text.data(), text.size());
        return bytes;
    };
    const Color32 green(10, 200, 30, 255), white(255, 255, 255, 255), red(200, 0, 0, 255);
    // Has a red top instead of a green one, so a replaced image can be told from the first.
    const auto other = bytesOf(red);
    struct Case {
        const char* touch;
        std::function<void(Texture&)> act;
        Color32 top, bottom;
    };
    // Each act is the first thing to touch the pixels, and top and bottom are what must be read
    // afterwards. The first act does nothing, which makes the read that follows it the first
    // touch. In the written case the green top must survive: a decode that landed after the write
    // would wipe out the red pixel, and a write that cancelled it would lose the green.
    const Case cases[] = {
        {"a pixel read", [](Texture&) {}, green, white},
        {"drawn",
         [&](Texture& texture) {
             DrawList list;
             list.Copy(texture, texture.rect(), {0, 0, 64, 48});
             device->Clear(Color::black());
             device->Draw(list);
             EXPECT_EQ(device->ReadPixel(5, 5), green);
             EXPECT_EQ(device->ReadPixel(5, 40), white);
         },
         green, white},
        {"a pixel written", [&](Texture& texture) { texture.SetPixel(5, 40, red); }, green, red},
        {"replaced by another image",
         [&](Texture& texture) { EXPECT_TRUE(texture.LoadImage(other, "other")); }, red, white},
    };
    const auto bytes = bytesOf(green);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.touch);
        // Decoded anew for every case, because a texture that has been touched once would no
        // longer test the first touch.
        auto texture = Texture::DecodeInBackground(bytes, "background");
        ASSERT_TRUE(texture);
        // Only the size is asked before the act, so that the act itself still comes first to the
        // pixels.
        EXPECT_EQ(texture->width(), 64);
        EXPECT_EQ(texture->height(), 48);
        each.act(*texture);
        EXPECT_EQ(texture->GetPixel(5, 5), each.top);
        EXPECT_EQ(texture->GetPixel(5, 40), each.bottom);
    }
    // Dropped before anyone looked: its pixels go with it (the leak check sees them otherwise).
    Texture::DecodeInBackground(bytes, "unused").reset();
}

TEST_F(RenderTest, APngWhoseBodyDoesNotDecodeInTheBackgroundStaysTransparentAtItsSize) {
    testsupport::LogCapture log;
    // The header of a 4 x 4 image, then no image data.
    unsigned char broken[40] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H',
                                'D',  'R', 0,   0,   0,    4,    0,    0,    0, 4, 8, 6,  0,   0, 0};
    const auto bytes = std::as_bytes(std::span(broken));
    auto texture = Texture::DecodeInBackground({bytes.begin(), bytes.end()}, "broken.png");
    // The size comes from the header alone, so a texture is returned although its body cannot be
    // decoded. The fault appears later, as transparent pixels and one warning.
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->GetPixel(1, 1).a, 0);
    // Counted after the pixel read, by which time the decode has been tried. Exactly one warning
    // is expected, not one for each access.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Image broken.png could not be decoded"), 1);
    // Bytes that are no PNG decode at once, as Decode does.
    const std::byte junk[] = {std::byte{1}, std::byte{2}, std::byte{3}};
    EXPECT_EQ(Texture::DecodeInBackground({std::begin(junk), std::end(junk)}, "junk"), nullptr);
}

// The 10 x 10 drawing is scaled to 20 x 20, so its red upper half covers rows 0 to 9. Row 3 is
// red, and row 16, where nothing is drawn, stays transparent.
TEST_F(RenderTest, SvgRasterisesAtTheAskedSize) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <rect x="0" y="0" width="10" height="5" fill="#ff0000"/></svg>)";
    auto texture = Texture::DecodeSvg(svg, 20, 20, "inline");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 20);
    EXPECT_EQ(texture->GetPixel(10, 3), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture->GetPixel(10, 16).a, 0);
}

TEST(DisplayTest, HeadlessDisplayDrawsItsSourcesInOrderEachFrame) {
    PlayerLoop loop;
    auto display = Display::Open({.headless = true, .width = 32, .height = 32});
    // Added first but with the higher order, so it must be drawn last. If the order of adding
    // decided, the red fill would cover the blue square and the read at (4, 4) would fail.
    const auto late = Display::AddDrawSource(10, [](RenderDevice&, DrawList& list) {
        list.Fill({0, 0, 16, 16}, {0, 0, 255, 255});
    });
    const auto early = Display::AddDrawSource(0, [](RenderDevice&, DrawList& list) {
        list.Fill({0, 0, 32, 32}, {255, 0, 0, 255});
    });
    loop.Step(1.0 / 30);
    EXPECT_EQ(display->framesDrawn(), 1u);
    EXPECT_EQ(display->device().ReadPixel(4, 4), Color32(0, 0, 255, 255));
    EXPECT_EQ(display->device().ReadPixel(20, 20), Color32(255, 0, 0, 255));
    // The handles from AddDrawSource are the way to take the sources out again. They are
    // registered through static calls and not on this display object.
    Display::RemoveDrawSource(late);
    Display::RemoveDrawSource(early);
}

TEST_F(RenderTest, PoolKeysByTheClampedSizeAndDropsWhatGoesUnusedForAFewFrames) {
    // Asked beyond the largest side: made clamped, released and found again under that size.
    auto wide = RenderTexture::GetTemporary(9000, 20);
    EXPECT_EQ(wide->width(), 8192);
    auto* raw = wide.get();
    RenderTexture::ReleaseTemporary(std::move(wide));
    auto again = RenderTexture::GetTemporary(9000, 20);
    EXPECT_EQ(again.get(), raw);
    // Dropped without being released, so this texture does not go back to the pool for the steps
    // below.
    again.reset();

    // Sizes passed through (a resize) go once unused for a few frames; one taken back each frame stays.
    std::weak_ptr<RenderTexture> passedThrough;
    {
        auto texture = RenderTexture::GetTemporary(40, 30);
        passedThrough = texture;
        RenderTexture::ReleaseTemporary(std::move(texture));
    }
    auto kept = RenderTexture::GetTemporary(50, 30);
    auto* keptRaw = kept.get();
    RenderTexture::ReleaseTemporary(std::move(kept));
    // Taking the 50 x 30 texture and giving it back each frame keeps it in use, while nobody asks
    // for 40 x 30 again. After ten steps the first must still be the same object and the second
    // must be gone.
    for (int frame = 0; frame < 10; ++frame) {
        loop.Step(1.0 / 30);
        auto inUse = RenderTexture::GetTemporary(50, 30);
        EXPECT_EQ(inUse.get(), keptRaw);
        RenderTexture::ReleaseTemporary(std::move(inUse));
    }
    EXPECT_TRUE(passedThrough.expired());
    RenderTexture::ClearPool();
}
