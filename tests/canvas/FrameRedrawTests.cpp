// A device that keeps its frame draws again only where the drawing changed; the pixels must be
// those of the whole frame drawn at once, whatever changed (fills, glyphs, scaled sprites, turned
// quads, clips, a texture's pixels, the background).
#include "engine/core/PlayerLoop.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/FrameDamage.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int Width = 160, Height = 120;

// The defaults describe one complete picture, so a case can alter a single field and leave the
// other commands equal. Several coordinates are fractional to make edges fall inside pixels.
struct Scene {
    Color32 cell{40, 44, 60, 255};
    Rect cellRect{30.5f, 20.25f, 40, 16};
    Color32 veil{200, 30, 90, 128};
    Vector2 glyphsAt{50, 60};
    Rect spriteRect{95, 10, 45, 45}; // a 15x15 sprite scaled three times
    float turn = 0.3f;
    Rect clip{0, 0, 150, 110};
    Color background{0.05f, 0.05f, 0.08f, 1};
};

struct FrameRedrawTest : ::testing::Test {
    // Declared before the textures, the loop is constructed first and destroyed after they are
    // released.
    PlayerLoop loop;
    std::shared_ptr<Texture> sprite = Texture::Create(15, 15);
    std::shared_ptr<Texture> glyphs = Texture::Create(8, 8);

    FrameRedrawTest() {
        // The factor 17 spreads 0 to 14 over 0 to 238, so no two texels have the same colour and a
        // sample taken from the wrong place changes the result.
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x)
                sprite->SetPixel(x, y, {static_cast<std::uint8_t>(x * 17), static_cast<std::uint8_t>(y * 17), 200, 255});
        sprite->Apply();
        PaintGlyphs(255);
    }

    // Only the alpha depends on the ink: texels where x + y is a multiple of 3 stay clear, the
    // others take the given value. Calling it again changes the pixels of the same texture object.
    void PaintGlyphs(std::uint8_t ink) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                glyphs->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>((x + y) % 3 ? ink : 0)});
        glyphs->Apply();
    }

    // Issues the same sequence of commands for any scene, so two lists differ only in the values
    // taken from it.
    void Build(const Scene& scene, DrawList& list) {
        list.Clear();
        list.PushClip(scene.clip);
        // The default clip ends at 150 by 110, so this fill leaves a strip at the right and one at
        // the bottom where the frame's background stays visible.
        list.Fill({0, 0, Width, Height}, {20, 22, 30, 255});
        for (int row = 0; row < 6; ++row)
            list.Fill({4, 4.0f + row * 18, 150, 16}, row % 2 ? Color32{30, 33, 44, 255} : Color32{25, 27, 36, 255});
        list.Fill(scene.cellRect, scene.cell);
        // Covers y 30 to 60 and so crosses the cell, which reaches down to 36.25. Being
        // translucent, it gives the right colour only if what lies beneath has been drawn again
        // first.
        list.Fill({10, 30, 120, 30}, scene.veil);
        auto quads = list.Quads(*glyphs, 3);
        for (int i = 0; i < 3; ++i)
            quads[static_cast<std::size_t>(i)] = {{0, 0, 8, 8},
                                                  {scene.glyphsAt.x + i * 9.0f, scene.glyphsAt.y, 8, 8},
                                                  {250, 250, 120, 255}};
        list.Copy(*sprite, sprite->rect(), scene.spriteRect);
        // A turned, textured quad (as a rotated image draws).
        const float c = std::cos(scene.turn) * 14, s = std::sin(scene.turn) * 14;
        const Vector2 centre{40, 90};
        // Each corner is the centre plus a turned offset of 14 by 14. With no turn, c is 14 and s
        // is 0, and the corners are (26, 76), (54, 76), (54, 104) and (26, 104).
        const DrawVertex corners[4] = {{{centre.x - c + s, centre.y - s - c}, {255, 255, 255, 255}, {0, 0}},
                                       {{centre.x + c + s, centre.y + s - c}, {255, 255, 255, 255}, {1, 0}},
                                       {{centre.x + c - s, centre.y + s + c}, {255, 255, 255, 255}, {1, 1}},
                                       {{centre.x - c - s, centre.y - s + c}, {255, 255, 255, 255}, {0, 1}}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int indices[6] = {0, 1, 2, 2, 3, 0};
        list.Geometry(sprite.get(), corners, 4, indices, 6);
        // The same turned quad untextured, in a translucent colour, and upright.
        DrawVertex plain[4];
        for (int i = 0; i < 4; ++i)
            plain[i] = {{corners[i].position.x + 30, corners[i].position.y}, {90, 220, 60, 160}, {}};
        list.Geometry(nullptr, plain, 4, indices, 6);
        // The comparisons count as 0 or 1: corners 1 and 2 get the larger x, corners 2 and 3 the
        // larger y. The quad runs from (100.5, 70.25) to (130.5, 90.25).
        for (int i = 0; i < 4; ++i)
            plain[i].position = {100.5f + (i == 1 || i == 2) * 30.0f, 70.25f + (i >= 2) * 20.0f};
        list.Geometry(nullptr, plain, 4, indices, 6);
        list.PopClip();
    }

    // The frame drawn after `before` by a device that keeps frames, and the same frame drawn whole.
    std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>
    Redrawn(const Scene& before, const Scene& after, const std::function<void()>& between = {}) {
        DrawList list;
        auto kept = RenderDevice::CreateOffscreen(Width, Height);
        Build(before, list);
        kept->DrawFrame(list, before.background);
        // Runs after the first frame is drawn and before the second list is built, so a texture
        // changed here differs between the two frames.
        if (between) between();
        Build(after, list);
        kept->DrawFrame(list, after.background);
        auto partly = kept->ReadPixels();
        kept.reset();
        auto whole = RenderDevice::CreateOffscreen(Width, Height);
        // The expected picture comes from a new device through Clear and Draw, with no earlier
        // frame to build on.
        whole->Clear(after.background);
        whole->Draw(list);
        return {partly, whole->ReadPixels()};
    }
};

TEST_F(FrameRedrawTest, RedrawingWhatChangedGivesTheWholeFramesPixels) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"a cell's colour", [](Scene& s) { s.cell = {90, 200, 120, 255}; }},
        {"a cell moved by a fraction", [](Scene& s) { s.cellRect.x += 17.6f; }},
        {"a translucent veil's alpha", [](Scene& s) { s.veil.a = 60; }},
        {"glyphs moved", [](Scene& s) { s.glyphsAt = {52, 75}; }},
        {"a scaled sprite's neighbour", [](Scene& s) { s.cellRect = {90, 30, 12, 8}; }},
        {"a turned quad's angle", [](Scene& s) { s.turn = 0.9f; }},
        {"a cell over the untextured quads", [](Scene& s) { s.cellRect = {60.5f, 80.5f, 55, 9}; }},
        {"the clip", [](Scene& s) { s.clip = {5, 5, 100.4f, 90.6f}; }},
        {"the background", [](Scene& s) { s.background = {0.3f, 0.1f, 0.1f, 1}; }},
    };
    for (const Case& each : cases) {
        // Starts from the defaults each time, so changes do not add up from case to case.
        Scene after;
        each.apply(after);
        const auto [partly, whole] = Redrawn(Scene{}, after);
        EXPECT_EQ(partly, whole) << "after " << each.change;
    }
}

TEST_F(FrameRedrawTest, ATexturesNewPixelsDrawAgainUnderTheSameCommands) {
    // Both scenes are equal, so the commands match and only the glyph texture's alpha, 255 and
    // then 90, tells the frames apart.
    const auto [partly, whole] = Redrawn(Scene{}, Scene{}, [&] { PaintGlyphs(90); });
    EXPECT_EQ(partly, whole);
}

TEST_F(FrameRedrawTest, OnlyTheTilesOfWhatChangedAreDamaged) {
    detail::FrameDamage damage;
    DrawList list;
    Scene scene;
    Build(scene, list);
    ASSERT_EQ(damage.Update(list, {0, 0, 0, 255}, Width, Height).size(), 1u); // the first frame: all
    // The same list and background again leave nothing to redraw.
    EXPECT_TRUE(damage.Update(list, {0, 0, 0, 255}, Width, Height).empty());
    scene.cell = {1, 2, 3, 255};
    Build(scene, list);
    const auto& rects = damage.Update(list, {0, 0, 0, 255}, Width, Height);
    ASSERT_FALSE(rects.empty());
    // The cell spans 30.5 to 70.5 by 20.25 to 36.25, which rounds outwards to 41 by 17 pixels at
    // (30, 20). In tiles of 16 that touches columns 1 to 4 and rows 1 to 2, hence the bound of 4 *
    // 2 tiles.
    long long area = 0;
    for (const auto& rect : rects) {
        area += rect.area();
        EXPECT_TRUE(rect.Overlaps(detail::PixelRect{30, 20, 41, 17}));
    }
    // The cell's 16-pixel tiles, nothing more.
    EXPECT_LE(area, 4 * 2 * detail::FrameDamage::TileSize * detail::FrameDamage::TileSize);
    // Drops what is remembered of the last frame, so even an unchanged list damages the whole
    // area.
    damage.Invalidate();
    EXPECT_EQ(damage.Update(list, {0, 0, 0, 255}, Width, Height)[0], (detail::PixelRect{0, 0, Width, Height}));
}

} // namespace
