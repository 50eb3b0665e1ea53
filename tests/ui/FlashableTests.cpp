// The animated display components on the test clock: the flash of a value through its state's
// gradients, the gradient cache, tints and scales of a toggle's value, eased tickers and fills, and
// the progress bar's width.
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"
#include "ui/animations/FillableComponent.h"
#include "ui/animations/SlicedProgressBar.h"
#include "ui/animations/TickerLabelComponent.h"
#include "ui/animations/TintableImageComponent.h"
#include "ui/animations/ToggleScalableComponent.h"
#include "ui/flashable/FlashableComponent.h"
#include "ui/flashable/OverlayText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Common::UI::Components::Animations;
using engine::Color32;

// Records every painted progress.
class Cell : public FlashableComponent {
public:
    // Holds one entry per UpdateUI call, in call order. Tests clear it just before the step they
    // measure, so an exact comparison sees only the paints made since then.
    std::vector<float> painted;
    void UpdateUI(const GradientAnimation* foreground, const GradientAnimation* background,
                  const GradientAnimation* overlay, float progress) override {
        // The progress is noted first and then passed on to the base class, so the real colouring
        // still happens and the colour checks on the label and images stay meaningful.
        painted.push_back(progress);
        FlashableComponent::UpdateUI(foreground, background, overlay, progress);
    }
};

constexpr Color32 White{255, 255, 255, 255}, Purple{177, 56, 221, 255}, Black{0, 0, 0, 255};

// Gives each test its own player loop, log capture and pair of gradients. The text runs from
// purple to white and the background from white to black, so the start and end of a flash differ
// in both parts and a colour alone tells progress 0 from progress 1.
struct FlashableTests : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    GradientAnimationPtr text = GradientAnimation::Between(Purple, White);
    GradientAnimationPtr background = GradientAnimation::Between(White, Black);

    void Frame(double seconds = 1.0 / 30) { loop.Step(seconds); }
    // Steps whole frames until the clock has advanced by the given time, rounding up to the next
    // frame: 0.1 s is 3 frames of 1/30 s. The 1e-9 slack absorbs the rounding error of the summed
    // steps, which could otherwise cost one extra frame.
    void FramesFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() + 1e-9 < end)
            Frame();
    }
    // Builds a cell with a label and an overlay as children and a background on the cell itself.
    // The parts are assigned before the frame is stepped, so they are in place by the time the
    // cell sees its first frame and its first flash.
    Cell& MakeCell() {
        engine::GameObject& object = engine::GameObject::Create("Cell");
        engine::RectOf(object);
        auto& cell = object.AddComponent<Cell>();
        engine::GameObject& label = engine::GameObject::Create("Label", &object);
        cell.Label = &label.AddComponent<engine::Text>();
        cell.Background = &object.AddComponent<engine::Image>();
        engine::GameObject& overlay = engine::GameObject::Create("Overlay", &object);
        overlay.AddComponent<engine::Text>();
        cell.Overlay = &overlay.AddComponent<OverlayText>();
        Frame();
        return cell;
    }
    // Flashes with the fixture's two gradients and a null third one. The key is empty unless a
    // test passes one, and an empty key means that the overlay's present key stays.
    void Flash(Cell& cell, const std::string& value, const std::string& key = "") {
        cell.Flash(value, text, background, nullptr, key);
    }
};

// Converts to byte channels, so that colours can be compared for equality with the Color32
// constants.
Color32 ColourOf(const engine::Graphic& graphic) {
    return Color32(graphic.color());
}

} // namespace

// A first value has nothing to change from, so it is painted once at progress 1 and no flash runs.
// The second value paints 0 within the Flash call itself, before any frame has passed, and the
// frames bring the rest.
TEST_F(FlashableTests, TheFirstValueShowsItsEndColoursAndLaterOnesFlashFromZeroToOneInFifteenthSteps) {
    Cell& cell = MakeCell();
    Flash(cell, "1:27.348");
    EXPECT_EQ(cell.Label->text(), "1:27.348");
    EXPECT_EQ(cell.painted, std::vector<float>{1});
    EXPECT_EQ(ColourOf(*cell.Label), White);
    EXPECT_FALSE(cell.IsFlashing());

    cell.painted.clear();
    Flash(cell, "1:26.910");
    EXPECT_EQ(cell.Label->text(), "1:26.910");
    // An assertion that stops the test here, because the call to back() further down needs a
    // vector that is not empty.
    ASSERT_EQ(cell.painted, std::vector<float>{0});
    EXPECT_EQ(ColourOf(*cell.Label), Purple);
    EXPECT_EQ(ColourOf(*cell.Background), White);
    FramesFor(0.5);
    // About six steps a third of a second long, rising, ending on the end colours.
    EXPECT_GE(cell.painted.size(), 5u);
    // The count includes the 0 painted by Flash, as the vector is not cleared again. The range
    // leaves room for where the steps fall on the 1/30 s frames.
    EXPECT_LE(cell.painted.size(), 7u);
    EXPECT_TRUE(std::is_sorted(cell.painted.begin(), cell.painted.end()));
    EXPECT_EQ(cell.painted.back(), 1);
    EXPECT_EQ(ColourOf(*cell.Label), White);
    EXPECT_EQ(ColourOf(*cell.Background), Black);
    EXPECT_FALSE(cell.IsFlashing());
    // The first value counts as a flash too, even though it went straight to its end colours.
    EXPECT_EQ(cell.flashes(), 2);
}

// The third value arrives 0.2 s into the second one's flash, while that is still running. The
// restart shows as a single new 0, with no closing 1 for the flash it replaces.
TEST_F(FlashableTests, ANewValueRestartsTheFlashAndDisablingStopsItWhereItIs) {
    Cell& cell = MakeCell();
    Flash(cell, "1");
    Flash(cell, "2");
    FramesFor(0.2);
    cell.painted.clear();
    Flash(cell, "3");
    EXPECT_EQ(cell.painted, std::vector<float>{0});

    FramesFor(0.1);
    // Taken in mid-flash, so it is a colour that neither a finished nor a reset flash would leave
    // behind.
    const Color32 reached = ColourOf(*cell.Label);
    cell.SetEnabled(false);
    cell.painted.clear();
    // Half a second is longer than a whole flash, so a flash that went on while disabled would
    // have painted by now.
    FramesFor(0.5);
    EXPECT_TRUE(cell.painted.empty());
    EXPECT_EQ(ColourOf(*cell.Label), reached);

    // Disabled: the value and the end colours at once, the count unchanged.
    Flash(cell, "4");
    EXPECT_EQ(cell.Label->text(), "4");
    EXPECT_EQ(cell.painted, std::vector<float>{1});
    // The values 1, 2 and 3 were counted while the cell was enabled; the value 4, set while it was
    // disabled, was not.
    EXPECT_EQ(cell.flashes(), 3);
}

// Each duration gets a fresh cell, so that its first value is again a first value and the record
// starts empty.
TEST_F(FlashableTests, DurationOfZeroOrLessEndsEveryFlashAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        Cell& cell = MakeCell();
        cell.SetDuration(duration);
        Flash(cell, "1");
        Flash(cell, "2");
        // The second value would normally begin with a 0; without a duration it goes straight to 1
        // like the first. The extra parentheses keep the macro from splitting its argument at the
        // comma inside the braces.
        EXPECT_EQ(cell.painted, (std::vector<float>{1, 1})) << duration;
        EXPECT_FALSE(cell.IsFlashing());
    }
}

// The key set by the first flash has to survive the second, which passes an empty one, and then
// give way to the third.
TEST_F(FlashableTests, AnEmptyOverrideKeyKeepsTheOverlaysKeyAndTheForegroundWithoutTextureGoesClear) {
    Cell& cell = MakeCell();
    Flash(cell, "1", "Components.Pit");
    EXPECT_EQ(cell.Overlay->ResourceKey(), "Components.Pit");
    Flash(cell, "2");
    EXPECT_EQ(cell.Overlay->ResourceKey(), "Components.Pit");
    Flash(cell, "3", "Components.Out");
    EXPECT_EQ(cell.Overlay->ResourceKey(), "Components.Out");

    engine::GameObject& picture = engine::GameObject::Create("Picture", &cell.gameObject());
    // The foreground image is attached only now and never gets a texture. It has to be clear right
    // after the flash begins and again after the flash has ended, hence the same check on both
    // sides of the wait.
    cell.foregroundImage = &picture.AddComponent<engine::Image>();
    Flash(cell, "4");
    EXPECT_EQ(ColourOf(*cell.foregroundImage), (Color32{0, 0, 0, 0}));
    FramesFor(0.5);
    EXPECT_EQ(ColourOf(*cell.foregroundImage), (Color32{0, 0, 0, 0}));
}

TEST_F(FlashableTests, GradientTimesQuantiseDownToTenthsAndMissingPartsAreGreen) {
    const auto gradient = GradientAnimation::Between(Black, White);
    const Color32 green{0, 255, 0, 255};
    struct Case {
        float time;
        // Another time that must give the same colour, so the table states only how times are
        // grouped and no colours.
        float same;
    } cases[] = {{0.05f, 0.0f}, {0.09f, 0.0f}, {1.7f, 1.0f}, {0.57f, 0.5f}, {-3.0f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(gradient.get(), c.time), Evaluate(gradient.get(), c.same)) << c.time;
    // Half way from 0 to 255 is 127.5, which becomes 128 in each colour channel.
    EXPECT_EQ(Evaluate(gradient.get(), 0.5f), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(Evaluate(nullptr, 0.5f), green);
    GradientAnimation noCurve;
    // A gradient with colour keys but no curve counts as incomplete, so it gives the same green as
    // a null animation.
    noCurve.Gradient = ColourGradient{{{0, White}}};
    EXPECT_EQ(Evaluate(&noCurve, 0.5f), green);
}

// Both components sit on one object and take the same value, one driving the image's colour and
// the other the rect's scale. At 0.5 the scale is 1 + 0.5 * (2 - 1) = 1.5.
TEST_F(FlashableTests, TintsAndScalesFollowTheToggleValueClamped) {
    engine::GameObject& object = engine::GameObject::Create("Knob");
    engine::RectOf(object);
    auto& image = object.AddComponent<engine::Image>();
    auto& tint = object.AddComponent<TintableImageComponent>();
    auto& scale = object.AddComponent<ToggleScalableComponent>();
    tint.OffColour = Black;
    tint.OnColor = White;
    scale.OffScale = 1;
    scale.OnScale = 2;
    struct Case {
        float value;
        Color32 colour;
        float scale;
    } cases[] = {{0, Black, 1}, {1, White, 2}, {0.5f, {128, 128, 128, 255}, 1.5f}, {-1, Black, 1}, {3, White, 2}};
    for (const Case& c : cases) {
        tint.SetValue(c.value);
        scale.SetValue(c.value);
        Frame();
        EXPECT_EQ(ColourOf(image), c.colour) << c.value;
        EXPECT_EQ(engine::RectOf(object).localScale().x, c.scale) << c.value;
    }
}

TEST_F(FlashableTests, ATickerCoversHalfTheDistanceEachFrameRoundingHalvesToEven) {
    engine::GameObject& object = engine::GameObject::Create("Speed");
    engine::RectOf(object);
    auto& label = object.AddComponent<engine::Text>();
    auto& ticker = object.AddComponent<TickerLabelComponent>();
    ticker.SetValue(10);
    // One frame is enough to show the full 10, so a first value is not eased in from zero.
    Frame();
    EXPECT_EQ(label.text(), "10");
    ticker.SetValue(20);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        Frame();
        shown.push_back(label.text());
    }
    // The value underneath runs 15, 17.5, 18.75, 19.375, 19.6875 and is rounded only for display.
    // Were the rounded number carried on instead, the fourth frame would start from 19 and come to
    // 19.5, which shows as 20 and not as 19.
    EXPECT_EQ(shown, (std::vector<std::string>{"15", "18", "19", "19", "20"}));
}

// The value's share of the range from 0 to ValueMaximum, clamped to 0 to 1, is laid over the fill
// range: 50 of 100 gives 0.25 + 0.5 * (0.75 - 0.25) = 0.5, and 250 stops at 0.75.
TEST_F(FlashableTests, AFillMapsTheEasedValueOntoItsFillRange) {
    engine::GameObject& object = engine::GameObject::Create("Throttle");
    engine::RectOf(object);
    auto& image = object.AddComponent<engine::Image>();
    image.SetType(engine::Image::Type::Filled);
    auto& fill = object.AddComponent<FillableComponent>();
    fill.FillMinimum = 0.25f;
    fill.FillMaximum = 0.75f;
    fill.ValueMaximum = 100;
    // With easing off, the fill reaches each value in the single frame that the loop steps.
    fill.InterpolateData = false;
    struct Case {
        float value, fill;
    } cases[] = {{0, 0.25f}, {100, 0.75f}, {50, 0.5f}, {250, 0.75f}, {-10, 0.25f}};
    for (const Case& c : cases) {
        fill.SetValue(c.value);
        Frame();
        EXPECT_FLOAT_EQ(image.fillAmount(), c.fill) << c.value;
    }
}

// The width runs from 8 up to the parent's full 208, so half progress is 8 + 0.5 * 200 = 108 and
// not half of 208. Progress outside 0 to 1 is clamped.
TEST_F(FlashableTests, TheProgressBarIsNeverNarrowerThanItsEnds) {
    engine::GameObject& object = engine::GameObject::Create("Progress");
    engine::RectOf(object).SetSizeDelta({208, 12});
    engine::RectOf(engine::GameObject::Create("Bar", &object)).SetSizeDelta({50, 12});
    auto& bar = object.AddComponent<Korvane::Common::UI::Components::Common::SlicedProgressBar>();
    Frame();
    engine::RectTransform& barRect = engine::RectOf(*object.GetChild(0));
    // No progress has been set yet, but the bar has already left its authored width of 50 for the
    // minimum.
    EXPECT_EQ(barRect.sizeDelta().x, 8);
    struct Case {
        float progress, width;
    } cases[] = {{-1, 8}, {0, 8}, {0.5f, 108}, {1, 208}, {2, 208}};
    for (const Case& c : cases) {
        bar.SetProgress(c.progress);
        // No frame is stepped in between, so SetProgress must resize the bar itself. The height
        // must stay as it was.
        EXPECT_EQ(barRect.sizeDelta().x, c.width) << c.progress;
        EXPECT_EQ(barRect.sizeDelta().y, 12);
    }
}
