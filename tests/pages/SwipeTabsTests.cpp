// Swipes on a session page: the navigator's tab stack holds the page's swipe recogniser, and a
// finished horizontal swipe moves to the next or previous tab.
#include "PageFixture.h"
#include "pages/navigators/NavigatorView.h"
#include "map/touch/TouchInputModel.h"

namespace {

using namespace pagetest;

class SwipeTabsTest : public PageTest {};

} // namespace

TEST_F(SwipeTabsTest, ASwipeOverTheTabsMovesToTheNextOrPreviousTab) {
    Open("RaceSessionPage");
    auto* navigator = Korvane::SessionPageScenes::Context()->gameObject().GetComponentInChildren<Korvane::NavigatorView>();
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->ViewStack(), nullptr);
    auto swipes = PageSingleton<Korvane::TouchInputModel>();
    ASSERT_NE(swipes, nullptr);
    ASSERT_NE(swipes->SwipeGestureRecognizer(), nullptr);
    EXPECT_TRUE(swipes->SwipeGestureRecognizer()->enabled());
    EXPECT_EQ(swipes->SwipeGestureRecognizer()->view(), &navigator->ViewStack()->gameObject());
    // Per swipe (start x to end x, in pixels): the tab shown afterwards.
    struct Step {
        float startX, endX;
        int tab;
    } steps[] = {{600, 200, 1}, {600, 200, 2}, {200, 600, 1}, {200, 600, 0}, {200, 600, 0}};
    for (const Step& step : steps) {
        swipes->RecognizeSwipe(step.startX, step.endX, 300, 305);
        FramesUntil([&] { return navigator->ViewStack()->SelectedIndex() == step.tab && !navigator->ViewStack()->IsCrossfading(); });
        EXPECT_EQ(navigator->ViewStack()->SelectedIndex(), step.tab) << step.startX << "->" << step.endX;
    }
}
