#include "CanvasTestSupport.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/Text.h"

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

// Pixels of the frame inside a rect (top-left origin) closest to a colour.
int CountNear(Display& display, Rect area, Color32 colour, int tolerance = 60) {
    auto pixels = display.device().ReadPixels();
    const int width = display.device().width();
    int count = 0;
    for (int y = int(area.y); y < int(area.yMax()); ++y) {
        for (int x = int(area.x); x < int(area.xMax()); ++x) {
            const std::uint32_t p = pixels[y * width + x];
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (std::abs(r - colour.r) + std::abs(g - colour.g) + std::abs(b - colour.b) <= tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace

struct TextLabelTest : CanvasFixture {
    Text& Label(const char* text, Rect area) {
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
    auto& label = Label("88:88", {10, 50, 100, 40});
    label.SetFontSize(30);
    label.SetColor(Color::red());
    Frame();
    EXPECT_GT(CountNear(*display, {10, 10, 100, 40}, {255, 0, 0, 255}), 100);
    EXPECT_EQ(CountNear(*display, {0, 55, 200, 45}, {255, 0, 0, 255}), 0);
    label.SetColor(Color::green());
    Frame();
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
    EXPECT_EQ(CountNear(*display, {0, 10, 70, 50}, {255, 255, 0, 255}), 0);
    EXPECT_GT(CountNear(*display, {80, 10, 120, 50}, {255, 255, 0, 255}), 50);
}

TEST_F(TextLabelTest, CondensedDigitsShareOneAdvanceSoTimesDoNotJitter) {
    auto& label = Label("1:11.111", {0, 0, 300, 40});
    label.SetFont(Font::Condensed());
    label.SetFontSize(20);
    const float ones = label.preferredWidth();
    label.SetText("8:88.888");
    EXPECT_FLOAT_EQ(label.preferredWidth(), ones);
    EXPECT_GT(ones, 0);
}

TEST_F(TextLabelTest, FitterSizesTheLabelToItsWrappedText) {
    auto& label = Label("one two three four five six seven eight nine ten", {0, 0, 80, 10});
    label.SetFontSize(14);
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    const float wrapped = label.rectTransform().rect().height;
    EXPECT_GT(wrapped, 3 * 14);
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
    EXPECT_EQ(label.FindIntersectingLink({22, 45}), -1);
}

TEST_F(TextLabelTest, UpperCasingShowsAccentedCapitalsAndKeepsTheText) {
    auto& label = Label("élan ß", {0, 0, 200, 30});
    label.SetUpperCase(true);
    Frame();
    EXPECT_EQ(label.layout()->text(), "ÉLAN ß");
    EXPECT_EQ(label.text(), "élan ß");
}
