/*
 * Renders Text labels on a small headless canvas and checks them from two sides: by counting frame
 * pixels near a colour, and by asking the label or its layout for sizes, text and links. Label()
 * places a label from the bottom-left corner while the pixel areas count rows from the top, so the
 * two differ by a flip over the 100 px screen height. Changes to a label are read back from pixels
 * after the next Frame(). The glyph and layout counters are shared beyond one label, so tests
 * compare them with a value taken earlier.
 */
#include "CanvasTestSupport.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/Text.h"
#include "engine/text/GlyphAtlas.h"

#include <cmath>

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

// Pixels of the frame inside a rect (top-left origin) closest to a colour.
int CountNear(Display& display, Rect area, Color32 colour, int tolerance = 60) {
    // The frame is read back once for the whole count, as rows of `width` packed pixels starting
    // at the top.
    auto pixels = display.device().ReadPixels();
    const int width = display.device().width();
    int count = 0;
    // Edges are truncated to whole pixels, and the right and bottom ones are excluded. The area is
    // not clipped to the frame, so callers have to pass one that lies inside it.
    for (int y = int(area.y); y < int(area.yMax()); ++y) {
        for (int x = int(area.x); x < int(area.xMax()); ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest byte; alpha is
            // left out of the comparison.
            const std::uint32_t p = pixels[y * width + x];
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // The tolerance bounds the sum of the three channel differences, not each one: (235,
            // 20, 20) against pure red gives 20 + 20 + 20 = 60 and still counts by default.
            if (std::abs(r - colour.r) + std::abs(g - colour.g) + std::abs(b - colour.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

// Solid text pixels: exactly the colour (crisp glyph stems on the pixel grid).
int CountExact(Display& display, Rect area, Color32 colour) {
    return CountNear(display, area, colour, 0);
}

} // namespace

struct TextLabelTest : CanvasFixture {
    Text& Label(const char* text, Rect area) {
        // With both anchors and the pivot at the bottom-left corner, the anchored position is the
        // label's lower-left corner and the size delta is its full size.
        RectTransform& rect = Child(root, "Label", {0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(area.position());
        rect.SetSizeDelta(area.size());
        auto& label = rect.gameObject().AddComponent<Text>();
        label.SetText(text);
        return label;
    }
};

TEST_F(TextLabelTest, DrawsItsTextInItsColourInsideItsRect) {
    display->SetBackground(Color::black());
    // The label spans 50 to 90 px from the bottom, which is rows 10 to 50 from the top; the
    // counted area below is that same rect flipped.
    auto& label = Label("88:88", {10, 50, 100, 40});
    label.SetFontSize(30);
    label.SetColor(Color::red());
    Frame();
    EXPECT_GT(CountNear(*display, {10, 10, 100, 40}, {255, 0, 0, 255}), 100);
    // Rows from 55 down lie under the label's bottom edge at row 50, so red here would mean text
    // leaking out of the rect.
    EXPECT_EQ(CountNear(*display, {0, 55, 200, 45}, {255, 0, 0, 255}), 0);
    label.SetColor(Color::green());
    Frame();
    // Checking that the old colour is gone, besides finding the new one, catches a frame that
    // draws over stale text.
    EXPECT_EQ(CountNear(*display, {10, 10, 100, 40}, {255, 0, 0, 255}), 0);
    EXPECT_GT(CountNear(*display, {10, 10, 100, 40}, {0, 255, 0, 255}), 100);
}

TEST_F(TextLabelTest, RichTextColourRunsDrawInTheirOwnColours) {
    display->SetBackground(Color::black());
    auto& label = Label("<color=#0000ff>WWW</color> <color=#ffff00>WWW</color>", {0, 40, 200, 50});
    label.SetFontSize(30);
    Frame();
    // Blue on the left half, yellow on the right.
    EXPECT_GT(CountNear(*display, {0, 10, 70, 50}, {0, 0, 255, 255}), 50);
    // Columns 70 to 79 belong to neither side's check, which leaves room for the border between
    // the two runs.
    EXPECT_EQ(CountNear(*display, {0, 10, 70, 50}, {255, 255, 0, 255}), 0);
    EXPECT_GT(CountNear(*display, {80, 10, 120, 50}, {255, 255, 0, 255}), 50);
}

TEST_F(TextLabelTest, CondensedDigitsShareOneAdvanceSoTimesDoNotJitter) {
    auto& label = Label("1:11.111", {0, 0, 300, 40});
    label.SetFont(Font::Condensed());
    label.SetFontSize(20);
    // Both strings have six digits and the same punctuation in the same places, so equal widths
    // mean that a 1 advances as far as an 8.
    const float ones = label.preferredWidth();
    label.SetText("8:88.888");
    EXPECT_FLOAT_EQ(label.preferredWidth(), ones);
    EXPECT_GT(ones, 0);
}

TEST_F(TextLabelTest, FitterSizesTheLabelToItsWrappedText) {
    auto& label = Label("one two three four five six seven eight nine ten", {0, 0, 80, 10});
    label.SetFontSize(14);
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    // The horizontal size is left alone, so the text wraps at the given 80 units and the fitter
    // changes the height.
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    const float wrapped = label.rectTransform().rect().height;
    // More than three font sizes high means the text really took several lines, not the 10 units
    // it was created with.
    EXPECT_GT(wrapped, 3 * 14);
    // The width grows to 400 while the height is handed back unchanged, so a smaller height after
    // the frame can come only from the fitter measuring fewer lines.
    label.rectTransform().SetSizeDelta({400, wrapped});
    Frame();
    EXPECT_LT(label.rectTransform().rect().height, wrapped);
}

TEST_F(TextLabelTest, LinkUnderAPointIsFoundInScreenPixels) {
    auto& label = Label("see <link=rules>the rules</link> here", {20, 20, 180, 30});
    label.SetFontSize(16);
    Frame();
    auto layout = label.layout();
    ASSERT_EQ(layout->links().size(), 1u);
    const Rect box = layout->links()[0].boxes.at(0);
    // Layout units are pixels here (scale 1); the label's top is at 50 px from the bottom.
    const Vector2 inside{20 + box.center().x, 50 - box.center().y};
    EXPECT_EQ(label.FindIntersectingLink(inside), 0);
    // This point is 2 px in from the label's left edge and 5 px below its top: inside the label
    // but off the link, which gives -1 instead of an index.
    EXPECT_EQ(label.FindIntersectingLink({22, 45}), -1);
}

TEST_F(TextLabelTest, UpperCasingShowsAccentedCapitalsAndKeepsTheText) {
    auto& label = Label("élan ß", {0, 0, 200, 30});
    label.SetUpperCase(true);
    Frame();
    // Upper-casing applies to the laid-out text, while text() still returns what was set. The ß
    // stays a single character instead of becoming SS.
    EXPECT_EQ(label.layout()->text(), "ÉLAN ß");
    EXPECT_EQ(label.text(), "élan ß");
}

TEST_F(TextLabelTest, ColoursAndFadesDrawFromGlyphsRasterisedOnce) {
    display->SetBackground(Color::black());
    auto& label = Label("1:23.456", {10, 50, 150, 40});
    label.SetFontSize(30);
    label.SetColor(Color::red());
    auto& group = label.gameObject().AddComponent<CanvasGroup>();
    Frame();
    // Both counters are read after the first frame has laid out and rasterised the text, so
    // whatever they gain later comes from the colour and alpha changes.
    const std::uint64_t rasterised = GlyphAtlas::Shared().rasterised();
    const std::uint64_t laidOut = TextLayout::builds();
    const Rect area{10, 10, 150, 40};
    const int red = CountNear(*display, area, {255, 0, 0, 255});
    EXPECT_GT(red, 100);
    label.SetColor(Color::green());
    Frame();
    EXPECT_EQ(CountNear(*display, area, {255, 0, 0, 255}), 0);
    EXPECT_GT(CountNear(*display, area, {0, 255, 0, 255}), 100);
    // Half faded: the stems show half green over black.
    group.SetAlpha(0.5f);
    Frame();
    // Half of 255 over black is about 128, which is 127 away from full green and so outside the
    // default tolerance of 60.
    EXPECT_EQ(CountNear(*display, area, {0, 255, 0, 255}), 0);
    EXPECT_GT(CountNear(*display, area, {0, 128, 0, 255}, 12), 100);
    // Alpha starts at 0, so the label also goes through fully invisible and back; even that must
    // not cost a new layout or glyph.
    for (float alpha = 0; alpha <= 1; alpha += 0.1f) {
        group.SetAlpha(alpha);
        label.SetColor(Color(alpha, 1 - alpha, 0.5f, 1));
        Frame();
    }
    EXPECT_EQ(GlyphAtlas::Shared().rasterised(), rasterised);
    EXPECT_EQ(TextLayout::builds(), laidOut);
}

// A label lays its layouts out again in place, but never one someone else still holds.
TEST_F(TextLabelTest, ALayoutHandedOutKeepsItsTextWhenTheLabelChanges) {
    auto& label = Label("1:23.456", {0, 0, 120, 30});
    Frame();
    auto held = label.layout();
    const float width = label.preferredWidth();
    // Three changes in a row, one of them back to the held text, give the label several chances to
    // reuse a layout while `held` still points at the first one.
    for (const char* text : {"+1 LAP", "1:23.456", "PIT"}) {
        label.SetText(text);
        Frame();
        EXPECT_EQ(label.layout()->text(), text);
    }
    // Had the label rebuilt the held layout in place, this would now read "PIT".
    EXPECT_EQ(held->text(), "1:23.456");
    label.SetText("1:23.456");
    // No frame runs after the text is set back, so the width has to follow from the new text at
    // once and match the first measurement exactly.
    EXPECT_EQ(label.preferredWidth(), width);
}

TEST_F(TextLabelTest, MeasuringLaysOutAndRasterisesNothing) {
    // The two Cyrillic letters go beyond the plain Latin text of the other labels, so glyphs drawn
    // while measuring would be likely to show in the atlas counter.
    auto& label = Label("unseen \u0416\u0436 text", {0, 0, 80, 10});
    label.gameObject().SetActive(false);
    const std::uint64_t rasterised = GlyphAtlas::Shared().rasterised();
    const std::uint64_t laidOut = TextLayout::builds();
    EXPECT_GT(label.preferredWidth(), 40);
    EXPECT_GT(label.preferredHeight(), 10);
    // These repeated calls have to be answered from the layout built for the first one; the count
    // below leaves no room for a third build.
    EXPECT_EQ(label.preferredWidth(), label.preferredWidth());
    EXPECT_EQ(TextLayout::builds(), laidOut + 2); // unwrapped and wrapped, once each
    EXPECT_EQ(GlyphAtlas::Shared().rasterised(), rasterised);
}

// At three pixels a unit the glyphs rasterise at three times the size and land on whole pixels,
// one atlas pixel to a screen pixel.
TEST_F(TextLabelTest, TextStaysCrispAtTheCanvasScale) {
    display->SetBackground(Color::black());
    canvas.SetScaleFactor(3);
    // At three pixels a unit this rect covers columns 15 to 165 and, flipped from the bottom, rows
    // 25 to 85, which is the area counted at the end.
    auto& label = Label("HIH", {5, 5, 50, 20});
    label.SetFontSize(10);
    label.SetColor(Color::white());
    Frame();
    int quads = 0;
    for (const DrawCommand& command : display->lastFrame().commands()) {
        // Quads of a command are a run in the frame's common list, starting at firstQuad; commands
        // of other kinds are passed over.
        if (command.kind != DrawCommand::Kind::Quads) continue;
        for (std::uint32_t i = 0; i < command.quadCount; ++i) {
            const DrawQuad& quad = display->lastFrame().quads()[command.firstQuad + i];
            EXPECT_EQ(quad.destination.x, std::round(quad.destination.x));
            EXPECT_EQ(quad.destination.y, std::round(quad.destination.y));
            // Equal source and destination sizes mean the glyph is copied without scaling, and
            // together with whole-pixel positions this keeps the edges sharp.
            EXPECT_EQ(quad.destination.size(), quad.source.size());
            EXPECT_GT(quad.destination.height, 20); // 10 units at 3 pixels a unit
            ++quads;
        }
    }
    // One quad for each letter of HIH. The count also guards the loop above, which would pass
    // without checking anything if no quads were drawn.
    EXPECT_EQ(quads, 3);
    // The stems of H and I are solid white columns, not blurred.
    EXPECT_GT(CountExact(*display, {15, 25, 150, 60}, {255, 255, 255, 255}), 200);
}

TEST_F(TextLabelTest, LinksAreFoundAtTheCanvasScale) {
    canvas.SetScaleFactor(2);
    auto& label = Label("see <link=rules>the rules</link> here", {10, 10, 90, 15});
    label.SetFontSize(8);
    Frame();
    auto layout = label.layout();
    ASSERT_EQ(layout->links().size(), 1u);
    // Link boxes stay in canvas units while the query takes screen pixels, so the offset inside
    // the label has to be doubled before it is added to the label's corner.
    const Rect box = layout->links()[0].boxes.at(0);
    // Units are two pixels: the label's top-left is at (20, 50) pixels from the bottom-left.
    const Vector2 inside{20 + box.center().x * 2, 50 - box.center().y * 2};
    EXPECT_EQ(label.FindIntersectingLink(inside), 0);
    EXPECT_EQ(label.FindIntersectingLink({22, 45}), -1);
}

TEST_F(TextLabelTest, AMaskClipsItsText) {
    display->SetBackground(Color::black());
    // The mask's anchors cover the left half of the root, columns 0 to 99.
    RectTransform& mask = Child(root, "Mask", {0, 0}, {0.5f, 1});
    mask.gameObject().AddComponent<RectMask2D>();
    RectTransform& rect = Child(mask.gameObject(), "Label", {0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 60});
    auto& label = rect.gameObject().AddComponent<Text>();
    label.SetText("WWWWWWWWWWWW");
    label.SetFontSize(30);
    // Overflow keeps the long word on one line, so it runs past the mask's right edge and gives
    // the mask something to cut.
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Frame();
    EXPECT_GT(CountNear(*display, {0, 40, 100, 60}, {255, 255, 255, 255}), 100);
    // The wide tolerance of 200 also catches partly covered pixels, down to a grey of about 189 (3
    // * 66 = 198), so a faint spill past the mask fails too.
    EXPECT_EQ(CountNear(*display, {100, 0, 100, 100}, {255, 255, 255, 255}, 200), 0);
}

// A timing grid of 22 rows of 14 coloured times, at a desktop size and at a phone's three pixels a
// unit: solid stems in exact colours show the text on the pixel grid. Its screenshot is kept in the
// test folder for a look.
TEST(TextGridScreenshot, TimingGridIsCrispAtOneAndThreePixelsAUnit) {
    struct Case {
        int width, height;
        float scale;
        const char* file;
    };
    for (const Case& each :
         {Case{1280, 720, 1, "text-grid-1280x720.png"}, Case{1080, 1920, 3, "text-grid-1080x1920.png"}}) {
        SCOPED_TRACE(each.file);
        PlayerLoop loop;
        auto display = Display::Open({.headless = true, .width = each.width, .height = each.height});
        display->SetBackground(Color::black());
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<Canvas>().SetScaleFactor(each.scale);
        // Fourteen columns fill the width in canvas units: 1280 / 14 is about 91.4 on the desktop,
        // 1080 / 3 / 14 about 25.7 on the phone.
        const float cellWidth = static_cast<float>(each.width) / each.scale / 14;
        const Color colours[] = {Color::white(), Color(0.7f, 0.2f, 0.9f, 1), Color(0.2f, 0.9f, 0.3f, 1),
                                 Color(1, 0.85f, 0, 1)};
        for (int row = 0; row < 22; ++row) {
            for (int column = 0; column < 14; ++column) {
                RectTransform& rect = RectOf(GameObject::Create("Cell", &root));
                rect.SetAnchors({0, 1}, {0, 1});
                rect.SetPivot({0, 1});
                rect.SetSizeDelta({cellWidth, 24});
                // Rows hang from the top edge. The last one starts at 8 + 21 * 26 = 554 units down
                // and ends at 578, which fits both the 720 and the 1920 / 3 = 640 unit heights.
                rect.SetAnchoredPosition({column * cellWidth, -8.0f - row * 26.0f});
                auto& text = rect.gameObject().AddComponent<Text>();
                text.SetText(column % 2 ? "1:31.447" : "<b>VER</b> 12");
                text.SetFont(column % 2 ? Font::Condensed() : Font::Default());
                // Eight units at scale 3 are 24 px, so the phone text is larger in pixels than the
                // desktop's 15 although its cells are far narrower in units.
                text.SetFontSize(each.scale > 1 ? 8 : 15);
                text.SetAlignment(TextAnchor::MiddleCenter);
                text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
                // Colours run diagonally through the grid, so neighbours differ and a quarter of
                // the 308 cells, 77, are white.
                text.SetColor(colours[(row + column) % 4]);
            }
        }
        loop.Step(1.0 / 30);
        const int white =
            CountNear(*display, {0, 0, float(each.width), float(each.height)}, {255, 255, 255, 255}, 0);
        // Asks for 20 exactly white pixels per white cell: 77 * 20 = 1540 at scale 1, and nine
        // times that, 13860, at scale 3, since area grows with the square of the scale.
        EXPECT_GT(white, 20 * 22 * 14 / 4 * each.scale * each.scale);
        EXPECT_TRUE(display->SaveScreenshot(::testing::TempDir() + each.file));
    }
}

TEST_F(TextLabelTest, ATurnedLabelDrawsItsTextTurned) {
    display->SetBackground(Color::black());
    auto& label = Label("WWWWW", {60, 10, 100, 30});
    label.SetFontSize(20);
    // With the pivot in its middle the label turns about its own centre, which the next line puts
    // at the middle of the screen.
    label.rectTransform().SetPivot({0.5f, 0.5f});
    label.rectTransform().SetAnchoredPosition({100, 50});
    // Finds the tight box around the text by its blue channel, which is enough for light text on
    // black. The bounds start inverted, so the first pixel found sets all four sides; the sizes
    // are those of the 200 x 100 screen.
    auto inkBox = [&] {
        auto pixels = display->device().ReadPixels();
        int left = 200, right = -1, top = 100, bottom = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if ((pixels[y * 200 + x] & 0xFF) > 128) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return Rect::MinMaxRect(float(left), float(top), float(right), float(bottom));
    };
    Frame();
    const Rect upright = inkBox();
    EXPECT_GT(upright.width, upright.height * 2);
    label.rectTransform().SetLocalEulerAngles({0, 0, 90});
    Frame();
    const Rect turned = inkBox();
    // A quarter turn about the centre swaps the sides of the box and keeps its middle in place;
    // the checks below allow 6 px for glyph edges that land differently.
    EXPECT_GT(turned.height, turned.width * 2);
    EXPECT_NEAR(turned.center().x, upright.center().x, 6);
    EXPECT_NEAR(turned.height, upright.width, 6);
}
