// The leaderboard navigator and its tabs on a race page: which view the tab factory makes for a page
// without data, the page analytics of a tab switch, the footer request, the tabs' column
// registrations, a hidden tab's grid, the awaiting view of an ended live session, and a click on a
// bar's button.
#include "PageFixture.h"
#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "framework/Framework.h"
#include "pages/footer/FooterMessages.h"
#include "pages/leaderboard/LeaderboardViews.h"
#include "pages/navigators/AlphaVisibilityComponent.h"
#include "shell/common/AnalyticsRecords.h"
#include "ui/navigation/NavBarButton.h"

using namespace pagetest;
using namespace Korvane;

namespace {

// Points to the running test's lines, or is null between tests. The listener is created by the
// context, so it finds the list through this pointer.
std::vector<std::string>* heard = nullptr;

// Writes analytics and footer messages into one list of strings, so a test can compare their order
// across both kinds. A handler has to be named in VELLOCH_HANDLERS besides being defined.
class PageListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(HearAnalytics, HearFooter))

public:
    void HearAnalytics(const LogAnalyticsMessage& message) {
        if (!heard) return;
        // Log records of other types match neither cast and leave no line.
        if (auto* timing = dynamic_cast<const PageTimingAnalyticsLog*>(message.Log.get()))
            heard->push_back("timing " + std::to_string(int(timing->Page)));
        if (auto* view = dynamic_cast<const PageViewAnalyticsLog*>(message.Log.get()))
            heard->push_back("view " + std::to_string(int(view->Page)));
    }
    void HearFooter(const FooterVisibilityAndSiblingIndexChanged& message) {
        if (heard) heard->push_back(message.Visible ? "footer on" : "footer off");
    }
};

class NavigatorTest : public PageTest {
protected:
    NavigatorTest() {
        // Set in the constructor because it runs before SetUp, where the page is opened.
        extraSingletons = [](TestContext& t) { t.MapSingleton<PageListener>(); };
    }
    void SetUp() override {
        PageTest::SetUp();
        // Set before the page opens, so lines from the opening are collected too; a test that
        // compares the whole list clears it first.
        heard = &lines;
        Open("RaceSessionPage");
        navigator = SessionPageScenes::Context()->gameObject().GetComponentInChildren<LeaderboardNavigatorView>();
        ASSERT_NE(navigator, nullptr);
    }
    void TearDown() override {
        // Cleared before the base teardown, so messages sent while the page closes are dropped,
        // and the pointer does not outlive the fixture's list.
        heard = nullptr;
        PageTest::TearDown();
    }
    // A tab whose view is always LapsView, so any other name that Made returns shows that a
    // placeholder took its place.
    std::shared_ptr<LeaderboardTabConfig> Tab(AnalyticsPage page, std::string placeholder = "", bool footer = true) {
        auto tab = std::make_shared<LeaderboardTabConfig>();
        tab->TabViewPrototype = "LapsView";
        tab->PageType = AnalyticsPageType::Leaderboard;
        tab->Page = page;
        tab->DataNotAvailablePlaceholderView = std::move(placeholder);
        tab->ShowFooter = footer;
        return tab;
    }
    // Runs the navigator's factory and returns the name of the object it made, or "none" when the
    // result is no UI component. The object is destroyed again, but the analytics and footer
    // messages the factory sent remain, and the tab switch test relies on them.
    std::string Made(const std::shared_ptr<LeaderboardTabConfig>& tab) {
        engine::GameObject& parent = engine::GameObject::Create("Parent", &navigator->gameObject());
        NavigatorContentRef made = navigator->NavigatorContentFactory(std::shared_ptr<INavigatorContent>(tab), parent);
        auto* view = made.As<Quillory::Sprigo::UI::Component::UIComponent>();
        // The name is copied out because the view goes with its parent on the next line.
        const std::string name = view ? view->gameObject().name() : "none";
        engine::Object::DestroyImmediate(&parent);
        return name;
    }

    std::vector<std::string> lines;
    LeaderboardNavigatorView* navigator = nullptr;
};

} // namespace

TEST_F(NavigatorTest, APageWithoutDataGetsThePlaceholderOfTheTabElseOfTheNavigator) {
    session->InitializePageDataAvailable(); // tyre history among the pages without data
    // A placeholder name of its own lets the first case tell the tab's choice from the
    // navigator's.
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(
        "Test.TabPlaceholder", [](engine::GameObject& object) { object.AddComponent<DataNotAvailablePlaceholderView>(); });
    struct Case {
        // The cases follow the order of choice for a page without data: the tab's placeholder,
        // then the navigator's, then the tab's normal view when both names are empty. A page with
        // data gets its normal view although a placeholder is named.
        AnalyticsPage page;
        std::string tabPlaceholder, navigatorPlaceholder, made;
    } cases[] = {
        {AnalyticsPage::TyreHistory, "Test.TabPlaceholder", "DataNotAvailablePlaceholder", "Test.TabPlaceholder"},
        {AnalyticsPage::TyreHistory, "", "DataNotAvailablePlaceholder", "DataNotAvailablePlaceholder"},
        {AnalyticsPage::TyreHistory, "", "", "LapsView"},
        {AnalyticsPage::Sectors, "", "DataNotAvailablePlaceholder", "LapsView"}, // no entry: data
    };
    for (const Case& c : cases) {
        // The navigator's configuration is shared by all cases, so it is set anew for each one.
        navigator->Config()->DataNotAvailablePrototype = c.navigatorPlaceholder;
        EXPECT_EQ(Made(Tab(c.page, c.tabPlaceholder)), c.made) << int(c.page) << " " << c.tabPlaceholder;
    }
}

TEST_F(NavigatorTest, ATabSwitchRecordsTheTimeOnTheLastPageAndTheNewPageAndAsksForTheFooter) {
    // Drops what the opening of the page recorded, leaving Laps as the page being timed.
    lines.clear();
    Made(Tab(AnalyticsPage::Sectors, "", false));
    Made(Tab(AnalyticsPage::Sectors));
    auto silent = Tab(AnalyticsPage::TyreHistory);
    silent->RecordAnalytics = false;
    Made(silent);
    // The first call leaves Laps: its time, the Sectors view, footer off. The second stays on
    // Sectors, so it adds a view but no time. The third records no analytics and only asks for the
    // footer.
    EXPECT_EQ(lines, (std::vector<std::string>{"timing " + std::to_string(int(AnalyticsPage::Laps)),
                                               "view " + std::to_string(int(AnalyticsPage::Sectors)), "footer off",
                                               "view " + std::to_string(int(AnalyticsPage::Sectors)), "footer on",
                                               "footer on"}));
    // The silent tab must not become the current analytics page, or the next time recorded would
    // be put down to it.
    EXPECT_EQ(PageSingleton<SessionPageViewModel>()->GetAnalyticsPage(), AnalyticsPage::Sectors);
}

TEST_F(NavigatorTest, EachTabRegistersItsGridsColumnsOnceAndTakesOnlyItsOwnAway) {
    auto model = Model();
    EXPECT_TRUE(model->IsActiveColumn(Timing::ColumnName::IntervalTime)) << "the Laps tab's columns";
    EXPECT_FALSE(model->IsActiveColumn(Timing::ColumnName::TyreHistory));
    auto* laps = navigator->gameObject().GetComponentInChildren<TabView>();
    ASSERT_NE(laps, nullptr);
    // Registering a second time must be harmless: no error is logged for the repeat.
    laps->RegisterActiveColumns(); // shown again: the same registration
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());

    navigator->TabBar()->SetSelectedIndex(4); // tyre history
    FramesUntil([&] { return model->IsActiveColumn(Timing::ColumnName::TyreHistory); });
    EXPECT_TRUE(model->IsActiveColumn(Timing::ColumnName::TyreHistory));
    EXPECT_FALSE(model->IsActiveColumn(Timing::ColumnName::IntervalTime)) << "the destroyed Laps tab's columns went";
    // This column has to be active after the switch as well: taking away the Laps tab's
    // registration must not remove it.
    EXPECT_TRUE(model->IsActiveColumn(Timing::ColumnName::DriverInfo));
}

TEST_F(NavigatorTest, AHiddenTabLeavesItsGridAloneUntilItShowsAgain) {
    Send(model_test::RaceSnapshot(12));
    auto* grid = Grid();
    ASSERT_EQ(CarLines(*grid).size(), 12u);
    auto* tab = navigator->gameObject().GetComponentInChildren<TabView>();
    // Switched off before the second snapshot, so the new rows arrive while the tab is hidden and
    // the grid keeps its 12 lines.
    tab->gameObject().SetActive(false);
    Send(model_test::RaceSnapshot(8));
    tab->Invalidate();
    Frames(1);
    EXPECT_EQ(CarLines(*grid).size(), 12u) << "no rows are handed over while hidden";
    tab->gameObject().SetActive(true);
    // No further snapshot is sent: the refresh alone must bring the 8 rows that arrived in the
    // meantime.
    tab->Invalidate();
    Frames(1);
    EXPECT_EQ(CarLines(*grid).size(), 8u);
}

TEST_F(NavigatorTest, AnEndedLiveSessionShowsTheAwaitingViewAndAReplayNever) {
    struct Case {
        bool live;
        StreamFeeds::SessionStatusStatus status;
        bool awaiting;
    } cases[] = {{true, StreamFeeds::SessionStatusStatus::Ends, true},
                 {true, StreamFeeds::SessionStatusStatus::Started, false},
                 {false, StreamFeeds::SessionStatusStatus::Ends, false}};
    // One navigator goes through all cases, so the second also checks that the awaiting view shown
    // by the first goes away again.
    for (const Case& c : cases) {
        session->SetIsLive(c.live);
        session->SetStatus(c.status);
        // The session is changed directly on its model, so the navigator is told to refresh and
        // given a frame to do it.
        navigator->Invalidate();
        Frames(1);
        EXPECT_EQ(navigator->AwaitingView()->gameObject().activeSelf(), c.awaiting) << c.live << int(c.status);
        EXPECT_EQ(navigator->Content()->IsVisible(), !c.awaiting);
    }
}

// A user's click goes through the engine's input and the canvas hit test, not the toggle: each bar's
// button must take the pointer, or the click falls through and nothing switches.
TEST_F(NavigatorTest, AClickOnATabButtonShowsItsView) {
    struct Case {
        int button; // among the page's buttons on show, in hierarchy order
        std::string shown;
    } cases[] = {{4, "SectorsView"}, {1, "Tracker"}};
    // The canvas buttons get their pointer events through an event system, so one is created for
    // the test.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto* page = &SessionPageScenes::Context()->gameObject();
    // Matches part of the name, so "Tracker" finds any view whose object name contains it.
    auto shownContains = [page](const std::string& name) {
        for (auto* view : page->GetComponentsInChildren<Quillory::Sprigo::UI::Component::UIComponent>())
            if (view->gameObject().name().find(name) != std::string::npos) return true;
        return false;
    };
    for (const Case& c : cases) {
        // Fetched again for each case, since the previous click may have changed which buttons are
        // on the page.
        auto buttons = page->GetComponentsInChildren<Quillory::Sprigo::UI::Component::Navigation::NavBarButton>();
        ASSERT_GT(buttons.size(), std::size_t(c.button));
        auto* button = buttons[c.button];
        const engine::Vector2 centre = engine::RectOf(button->gameObject()).worldRect().center();
        engine::Input::SetMousePosition(centre);
        // Press and release need separate frames to be seen as two events. The release is handled
        // in the frames run by the wait below.
        engine::Input::SetMouseButton(0, true);
        Frames(1);
        engine::Input::SetMouseButton(0, false);
        EXPECT_TRUE(FramesUntil([&] { return shownContains(c.shown); })) << button->Text();
        EXPECT_TRUE(button->Selected()) << button->Text();
    }
}
