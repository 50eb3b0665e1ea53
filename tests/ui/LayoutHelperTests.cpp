// The stretch and preferred-size layout helpers through the engine's layout pass on the test clock.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Display.h"
#include "ui/kit/MakePreferredMinLayout.h"
#include "ui/kit/StretchContentFitter.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::Common::UI::Components::Common;
using FitMode = StretchContentFitter::FitMode;

// Each test gets a fresh fixture. Members are built in the order written, so the player loop and
// the headless display of 1000 x 600 exist before the canvas object, and the constructor body can
// then give that object its Canvas component.
struct LayoutHelperTests : ::testing::Test {
    engine::PlayerLoop loop;
    std::unique_ptr<engine::Display> display = engine::Display::Open({.headless = true, .width = 1000, .height = 600});
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    LayoutHelperTests() { canvas.AddComponent<engine::Canvas>(); }
    // Sizes are read only after a step. Setting a fit mode or a layout size just changes the
    // input, and the expectations look at what the layout pass in this step made of it.
    void Frame() { loop.Step(1.0 / 30); }
};

} // namespace

// The expected width is the larger of the parent's 500 and the size the mode picks. Preferred 300
// gives 500 and preferred 800 gives 800. With MinSize the preferred 800 is ignored, so min 200
// gives 500 and min 650 gives 650. Unconstrained keeps the content's own 40, even though both
// layout sizes are larger.
TEST_F(LayoutHelperTests, StretchFitterTakesTheLargerOfContentAndParent) {
    // Per fit mode and content: the width inside a parent 500 wide (height left alone: 40).
    struct Case {
        FitMode mode;
        float preferred, min, width;
    } cases[] = {{FitMode::PreferredSize, 300, 0, 500}, {FitMode::PreferredSize, 800, 0, 800},
                 {FitMode::MinSize, 800, 200, 500},      {FitMode::MinSize, 100, 650, 650},
                 {FitMode::Unconstrained, 800, 650, 40}};
    for (const Case& c : cases) {
        engine::GameObject& parent = engine::GameObject::Create("Parent", &canvas);
        engine::RectOf(parent).SetSizeDelta({500, 300});
        engine::GameObject& content = engine::GameObject::Create("Content", &parent);
        engine::RectOf(content).SetSizeDelta({40, 40});
        auto& element = content.AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(c.preferred);
        element.SetMinWidth(c.min);
        // Just the horizontal mode is set, which is why the height must stay at 40 although the
        // parent is 300 high.
        content.AddComponent<StretchContentFitter>().SetHorizontalFit(c.mode);
        Frame();
        EXPECT_FLOAT_EQ(engine::RectOf(content).rect().width, c.width) << c.preferred << "/" << c.min;
        EXPECT_FLOAT_EQ(engine::RectOf(content).rect().height, 40);
        // The parent is destroyed at once and not at a later frame, so the next case lays out its
        // own pair without this one under the canvas.
        engine::Object::DestroyImmediate(parent);
    }
}

// One fitter passes through three modes, with a frame after each change. This shows that setting a
// mode on a live component is enough to have its size worked out again.
TEST_F(LayoutHelperTests, StretchFitterRefitsWhenItsModeChanges) {
    engine::GameObject& parent = engine::GameObject::Create("Parent", &canvas);
    engine::RectOf(parent).SetSizeDelta({300, 200});
    engine::GameObject& content = engine::GameObject::Create("Content", &parent);
    engine::RectOf(content).SetSizeDelta({50, 100});
    auto& element = content.AddComponent<engine::LayoutElement>();
    element.SetPreferredHeight(100);
    element.SetMinHeight(240);
    // No mode is set yet, so this first frame checks the default: the height stays at 100, though
    // the parent is 200 high and the minimum is 240.
    auto& fitter = content.AddComponent<StretchContentFitter>();
    Frame();
    EXPECT_FLOAT_EQ(engine::RectOf(content).rect().height, 100) << "unconstrained";
    // Three heights compete here: preferred 100, minimum 240 and the parent's 200. The minimum
    // first lifts the preferred size to 240, which then beats the parent.
    fitter.SetVerticalFit(FitMode::PreferredSize);
    Frame();
    EXPECT_FLOAT_EQ(engine::RectOf(content).rect().height, 240) << "preferred is never below min";
    // With the minimum down to 0, the parent's 200 is the larger value. The content must therefore
    // shrink from 240 to 200, so an earlier, larger fit does not stick.
    element.SetMinHeight(0);
    fitter.SetVerticalFit(FitMode::MinSize);
    Frame();
    EXPECT_FLOAT_EQ(engine::RectOf(content).rect().height, 200) << "the parent's height";
    EXPECT_FLOAT_EQ(engine::RectOf(content).rect().width, 50);
}

// The element asks for a minimum width of 10 and sets no minimum height. With the helper beside
// it, the reported minimums become the preferred 120 and 30, while the preferred width itself
// stays 120.
TEST_F(LayoutHelperTests, PreferredSizeBecomesTheMinimum) {
    engine::GameObject& object = engine::GameObject::Create("Label");
    auto& element = object.AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(120);
    element.SetPreferredHeight(30);
    element.SetMinWidth(10);
    object.AddComponent<MakePreferredMinLayout>();
    Frame();
    auto& rect = engine::RectOf(object);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetMinWidth(rect), 120);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetMinHeight(rect), 30);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(rect), 120);
}

TEST_F(LayoutHelperTests, ScrollViewPrefersItsContentsSizeOnTheChosenAxes) {
    using Axes = PreferredSizeFromScrollRectContent::WidthOrHeight;
    // Per chosen axes: the preferred width and height of a scroll view with content 240 x 600.
    struct Case {
        Axes axes;
        float width, height;
    } cases[] = {{Axes::Both, 240, 600}, {Axes::Width, 240, 0}, {Axes::Height, 0, 600}};
    for (const Case& c : cases) {
        engine::GameObject& view = engine::GameObject::Create("Scroll");
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = engine::GameObject::Create("Content", &view);
        auto& element = content.AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(240);
        element.SetPreferredHeight(600);
        // The view has to be told which rect is its content; being its child is not relied on
        // here. The content's preferred 240 x 600 is what the helper passes on.
        scroll.content = &engine::RectOf(content);
        // An axis that is not chosen reports 0 and not the content's size: Width gives 240 and 0,
        // Height gives 0 and 600.
        view.AddComponent<PreferredSizeFromScrollRectContent>().Axes = c.axes;
        Frame();
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(engine::RectOf(view)), c.width);
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(engine::RectOf(view)), c.height);
        engine::Object::DestroyImmediate(view);
    }
}
