// The jump to the insights navigator: the rule as a table of session states and navigators, and the
// race page asking it once per launch as it starts.
#include "PageFixture.h"
#include "pages/layout/OrientationView.h"
#include "pages/layout/SessionEndRedirect.h"

namespace {

using namespace pagetest;

// Only the page type is filled in, which is all the rule's table needs; a navigator's position in
// the list is the index Target returns.
std::vector<Korvane::NavigatorViewConfigPtr> Navigators(std::vector<Korvane::AnalyticsPageType> types) {
    std::vector<Korvane::NavigatorViewConfigPtr> navigators;
    for (auto type : types) {
        navigators.push_back(std::make_shared<Korvane::NavigatorViewConfig>());
        navigators.back()->PageType = type;
    }
    return navigators;
}

} // namespace

TEST(SessionEndRedirectTest, OpensTheFirstInsightsNavigatorOnlyAfterTheSessionEndedAndOncePerLaunch) {
    using Type = Korvane::AnalyticsPageType;
    using Status = StreamFeeds::SessionStatusStatus;
    const auto three = Navigators({Type::Leaderboard, Type::DriverTracker, Type::Insights});
    const auto two = Navigators({Type::Insights, Type::Insights});
    const auto none = Navigators({Type::Leaderboard, Type::DriverTracker});
    // The target is an index, or -1 for staying put. With {Leaderboard, DriverTracker, Insights}
    // it is 2, with two insights navigators the first wins with 0, and without one it is -1. Of
    // the statuses listed only Ends redirects; Finished and Finalised do not.
    struct Case {
        Status status;
        bool allowed, oriented;
        const std::vector<Korvane::NavigatorViewConfigPtr>* navigators;
        int target;
    } cases[] = {
        {Status::Ends, true, true, &three, 2},     {Status::Ends, true, true, &two, 0},
        {Status::Ends, true, true, &none, -1},     {Status::Ends, false, true, &three, -1},
        {Status::Ends, true, false, &three, -1},   {Status::Finished, true, true, &three, -1},
        {Status::Started, true, true, &three, -1}, {Status::Finalised, true, true, &three, -1},
    };
    for (const Case& c : cases) {
        // A new model for each row, because Target changes the model it is given.
        Korvane::SessionModel session;
        session.SetStatus(c.status);
        session.SetAllowManualRedirect(c.allowed);
        EXPECT_EQ(Korvane::SessionEndRedirect::Target(session, c.oriented, *c.navigators), c.target)
            << static_cast<int>(c.status) << " allowed " << c.allowed << " oriented " << c.oriented;
        // Target is no plain query: it clears the flag even when it answers -1, for example for a
        // session that has only started. Calling it once too often loses the redirect.
        EXPECT_FALSE(session.AllowManualRedirect()) << "asking uses the launch's redirect up";
        EXPECT_EQ(Korvane::SessionEndRedirect::Target(session, c.oriented, *c.navigators), -1) << "a second page";
    }
}

class SessionEndRedirectPageTest : public PageTest {};

TEST_F(SessionEndRedirectPageTest, ARacePageAsksAsItStartsAndOtherPagesDoNot) {
    // Per page: whether starting it used up the launch's redirect, and the navigator it opens on.
    struct Case {
        const char* scene;
        bool asked;
        const char* navigator;
    } cases[] = {{"QualifyingSessionPage", false, "Leaderboard"}, {"RaceSessionPage", true, "Insights"}};
    for (const Case& c : cases) {
        // The state has to be set before Open, since the page asks while it starts, and set again
        // on each pass, since a race page uses the flag up.
        session->SetStatus(StreamFeeds::SessionStatusStatus::Ends);
        session->SetAllowManualRedirect(true);
        Open(c.scene);
        EXPECT_EQ(session->AllowManualRedirect(), !c.asked) << c.scene;
        auto* layout = Korvane::SessionPageScenes::Context()->gameObject().GetComponentInChildren<Korvane::OrientationView>();
        ASSERT_NE(layout, nullptr);
        ASSERT_NE(layout->NavigatorBar(), nullptr);
        const int index = layout->NavigatorBar()->SelectedIndex();
        // Checked before the index is used on the list.
        ASSERT_LT(index, int(layout->Navigators().size()));
        // The qualifying page stays on its leaderboard although the session has ended and the
        // redirect is still allowed.
        EXPECT_EQ(layout->Navigators()[index]->Key, c.navigator) << c.scene;
    }
}
