/*
 * Starts tweens on rects and canvas groups and advances the fixture's loop by chosen times, so the
 * values in between can be worked out exactly.
 */
#include "CanvasTestSupport.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UITweens.h"

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

struct UITweensTest : CanvasFixture {};

TEST_F(UITweensTest, RectsAndGroupsMoveFromWhereTheyAreWhenTheTweenStarts) {
    RectTransform& rect = Child(root, "Panel", {0, 0}, {0, 0});
    rect.SetAnchoredPosition({10, 0});
    rect.SetSizeDelta({100, 44});
    auto& group = rect.gameObject().AddComponent<CanvasGroup>();
    TweenAnchoredPositionY(rect, 40, 1)->SetEase(Ease::Linear);
    TweenSizeDelta(rect, {100, 144}, 1)->SetEase(Ease::Linear);
    TweenAlpha(group, 0, 0.5f)->SetEase(Ease::Linear);
    // A quarter of the way, y goes from 0 to 10 of 40 and the height from 44 to 44 + 25 = 69; the
    // half-second fade is already at its middle.
    loop.Step(0.25);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, 10));
    EXPECT_EQ(rect.sizeDelta(), Vector2(100, 69));
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    loop.Step(0.75);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, 40));
    EXPECT_FLOAT_EQ(group.alpha(), 0);
}

TEST_F(UITweensTest, TweenDiesWithTheRectItMoves) {
    RectTransform& rect = Child(root, "Panel", {0, 0}, {0, 0});
    int calls = 0;
    auto tween = TweenAnchoredPositionX(rect, 100, 1);
    tween->OnComplete([&] { ++calls; });
    loop.Step(0.25);
    Object::DestroyImmediate(&rect.gameObject());
    // This step passes the tween's full second, so a tween still alive would have completed and
    // raised the count.
    loop.Step(1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(calls, 0);
}

} // namespace
