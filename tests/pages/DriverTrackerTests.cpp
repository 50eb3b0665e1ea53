// The driver tracker on a race page: its drawer on a phone (what moves at once and what half a second
// later), the battle-mode state of the telemetry and compare tabs by selection, what their interval
// and placeholder show and which cards they hold in each state, leaving battle mode by hand, the
// tabs' legends and the columns the tabs compute.
#include "PageFixture.h"

#include <cstdlib>
#include <filesystem>
#include "display/arrows/ArrowDirectionComponent.h"
#include "display/rows/DriverDataItemRenderer.h"
#include "ui/effects/arrows/AnimateArrow.h"
#include "framework/Framework.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "map/MapModel.h"
#include "map/view/MapComponent.h"
#include "map/view/MapControlButtons.h"
#include "map/view/MapWindowComponent.h"
#include "map/view/NorthComponent.h"
#include "pages/layout/OrientationView.h"
#include "pages/tracker/DriverTrackerNavigatorView.h"
#include "pages/tracker/DriverTrackerTabs.h"

using namespace pagetest;
using namespace Korvane;
using Display::BattleModeState;

namespace {

// The page's container makes the listener by type, so a test cannot hand it a list; this pointer
// leads it to the running test's own. It is null outside SetUp and TearDown, which is why both
// handlers check it before they write.
std::vector<std::string>* heard = nullptr;

// Turns the drawer and battle messages into short strings in one shared list, so a test can
// compare how many came and in which order, across both kinds.
class TrackerListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(HearDrawer, HearBattle))

public:
    void HearDrawer(const DrawerStateChangedMessage& message) {
        if (heard) heard->push_back(message.State == DrawerState::Open ? "drawer open" : "drawer close");
    }
    // The state is written as its number, so Default reads "battle 0"; renumbering the enum
    // changes the text that the tests spell out.
    void HearBattle(const Display::BattleModeStateChangeMessage& message) {
        if (heard) heard->push_back("battle " + std::to_string(int(message.State)));
    }
};

class DriverTrackerTest : public PageTest {
protected:
    // The hook is set in the constructor because gtest runs that before SetUp, so it is in place
    // when the base class's SetUp starts.
    DriverTrackerTest() {
        extraSingletons = [](TestContext& t) { t.MapSingleton<TrackerListener>(); };
    }
    void SetUp() override {
        PageTest::SetUp();
        // Set after the base SetUp, so messages sent while that runs are not recorded.
        heard = &lines;
    }
    // The pointer is cleared first: messages sent while the page is torn down are then dropped,
    // and nothing keeps the address of a list that dies with the fixture.
    void TearDown() override {
        heard = nullptr;
        PageTest::TearDown();
    }
    // Opens the page's driver tracker (its navigator of that key) and waits for it.
    template <class Navigator> Navigator* OpenTracker(int width, int height, float dpi) {
        Open("RaceSessionPage", width, height, dpi);
        Send(model_test::RaceSnapshot(12));
        // The navigator bar is driven by position, so the tracker's index is found by its page
        // type rather than written as a number. A page whose navigators stand in another order
        // still works.
        auto* orientation = SessionPageScenes::Context()->gameObject().GetComponentInChildren<OrientationView>();
        for (std::size_t i = 0; i < orientation->Navigators().size(); ++i)
            if (orientation->Navigators()[i]->PageType == AnalyticsPageType::DriverTracker)
                orientation->NavigatorBar()->SetSelectedIndex(int(i));
        Navigator* navigator = nullptr;
        // The navigator is looked up again each time the condition runs, since it appears some
        // frames after the selection, and it counts as ready once a tab view exists below it. The
        // last lookup's result is what is returned, so it can be null and has to be checked.
        FramesUntil([&] {
            navigator = SessionPageScenes::Context()->gameObject().GetComponentInChildren<Navigator>();
            return navigator && navigator->gameObject().template GetComponentInChildren<TabView>();
        });
        Frames(2);
        return navigator;
    }
    // Switches to the tab at that index and waits for a visible tab object other than the one
    // found before. The comparison matters because the old tab can match the same type and would
    // otherwise be returned at once. Calling this for the tab already on show cannot meet the
    // condition, as no new object replaces it.
    template <class Tab> Tab* ShowTab(NavigatorView& navigator, int index) {
        Tab* previous = navigator.gameObject().GetComponentInChildren<Tab>();
        navigator.TabBar()->SetSelectedIndex(index);
        Tab* tab = nullptr;
        FramesUntil([&] {
            tab = navigator.gameObject().GetComponentInChildren<Tab>();
            return tab && tab != previous && tab->IsVisible();
        });
        Frames(2);
        return tab;
    }
    // Selects the cars of those places; the next snapshot brings the rows' comparisons.
    void Select(const std::vector<int>& places) {
        Timing::RowList rows;
        // Places are resolved against the rows as they stand now, before the new snapshot is sent.
        // An empty list clears the selection.
        for (int place : places) rows.push_back(Holder(place));
        Model()->SetSelectedDrivers(rows);
        Frames(1);
        Send(model_test::RaceSnapshot(12));
        Frames(1);
    }
    // The holder of the car in that place (1 the first).
    Timing::CellHolderPtr Holder(int place) const {
        // Entries that hold something other than a driver are passed over without being counted,
        // because the countdown runs only after the cast succeeds. For place 2 the first driver
        // takes the count to 1 and the second to 0, which returns it. A place beyond the last
        // driver, or below 1, gives null.
        for (const auto& holder : *Model()->DriverData2())
            if (std::dynamic_pointer_cast<Timing::DriverDataVO>(holder->Value()) && --place == 0) return holder;
        return nullptr;
    }
    // Set TIMING_SCREENSHOT_DIR to keep the screen.
    void Keep(const std::string& name) {
        // Without the variable nothing is saved or checked; with it, a picture that cannot be
        // written fails the test.
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (!folder) return;
        EXPECT_TRUE(display->SaveScreenshot((std::filesystem::path(folder) / (name + ".png")).string()));
    }
    // What the listener heard, oldest first. Tests clear it just before the step they want to
    // watch.
    std::vector<std::string> lines;
};

} // namespace

TEST_F(DriverTrackerTest, ThePhoneDrawerOpensFirstThenFoldsItsBarAtOnceAndNarrowsHalfASecondLater) {
    auto* tracker = OpenTracker<CollapsibleDriverTrackerNavigatorView>(1080, 1920, 480);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->CollapsibleState(), DrawerState::Open) << "the first tracker of a page opens";
    auto* panel = tracker->ExpandableComponent();
    auto* bar = tracker->Navbar();
    auto* banner = tracker->RaceStateComponent();
    ASSERT_TRUE(panel && bar && banner && tracker->DrawerHandle());
    Frames(40); // the opening's second half is through

    // One moment after the handle is switched. The frames add up over the rows: 1, 10 and 8 put
    // the checks at frames 1, 11 and 19, so the delayed half has to happen after frame 11 and no
    // later than frame 19.
    struct Step {
        const char* what;
        int frames; // after the previous row
        DrawerState panel, bar;
        bool iconOnly;
    };
    // The parameter is a reference to an array of exactly three, which lets a braced table be
    // passed directly. A shorter table would still compile and check a zeroed last row, so change
    // the number along with the rows.
    const auto check = [&](const Step (&steps)[3]) {
        for (const Step& step : steps) {
            Frames(step.frames);
            EXPECT_EQ(panel->State(), step.panel) << step.what;
            EXPECT_EQ(bar->State(), step.bar) << step.what;
            EXPECT_EQ(banner->IconOnly(), step.iconOnly) << step.what;
        }
    };
    // Drops what the opening announced, so that the first line read further down belongs to the
    // closing.
    lines.clear();
    tracker->DrawerHandle()->SetState(Display::SwitchState::Off);
    check({{"closing: the bar folds, the banner shrinks", 1, DrawerState::Open, DrawerState::Close, true},
           {"the panel still wide", 10, DrawerState::Open, DrawerState::Close, true},
           {"half a second later the panel narrows", 8, DrawerState::Close, DrawerState::Close, true}});
    // The panel's state says Close before its width has got there: the state changes by frame 19
    // while the width is still moving, so the width is measured 40 frames later.
    Frames(40);
    EXPECT_NEAR(panel->Element()->preferredWidth(), panel->CollapsedWidth, 0.5f) << "over one second";
    EXPECT_EQ(PageSingleton<DriverTrackerNavigatorViewModel>()->DrawerState(), DrawerState::Close);

    // Opening runs the other way round from closing: the panel goes first, and the bar and banner
    // wait, so the bar is never unfolded over a panel that is still narrow at these checks.
    tracker->DrawerHandle()->SetState(Display::SwitchState::On);
    check({{"opening: the panel widens at once", 1, DrawerState::Open, DrawerState::Close, true},
           {"the bar still folded", 10, DrawerState::Open, DrawerState::Close, true},
           {"half a second later the bar and the banner", 8, DrawerState::Open, DrawerState::Open, false}});
    ASSERT_FALSE(lines.empty());
    // Only the first line is compared, because the drawer may announce the same state more than
    // once, as the last step of this test shows.
    EXPECT_EQ(lines.front(), "drawer close");

    lines.clear();
    // Nothing has changed here, yet the message goes out once more: it is tied to the commit and
    // not to a change, so whoever handles it must cope with repeats.
    tracker->Invalidate();
    Frames(1);
    EXPECT_EQ(lines, std::vector<std::string>{"drawer open"}) << "any commit announces the unchanged state";
}

// Per layout (a desktop window, a phone with the drawer): the page keeps one map, the leaderboard shows
// none, and the tracker's slot hosts the window that shows it, with the north indicator and the zoom,
// follow and rotation buttons down its right edge below the race-state banner (on the phone once the
// drawer is closed).
TEST_F(DriverTrackerTest, TheTrackersMapSlotHostsTheMapWindowOnEveryLayout) {
    // The drawer flag says which kind of navigator the layout must produce; the size and dpi alone
    // decide it.
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        bool drawer;
    } cases[] = {{"desktop", 1280, 720, 96, false}, {"phone", 1080, 1920, 480, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is opened here for the leaderboard's checks, before any tracker has been
        // selected, and OpenTracker then opens it a second time.
        Open("RaceSessionPage", c.width, c.height, c.dpi);
        auto& leaderboard = SessionPageScenes::Context()->gameObject();
        EXPECT_EQ(leaderboard.GetComponentsInChildren<MapComponent>(true).size(), 1u);
        EXPECT_EQ(leaderboard.GetComponentInChildren<MapWindowComponent>(true), nullptr) << "the leaderboard shows no map";

        // Asked for by the base type, which the navigators of both layouts satisfy; the cast below
        // then tells whether this one has a drawer.
        auto* tracker = OpenTracker<DriverTrackerNavigatorView>(c.width, c.height, c.dpi);
        // Fetched anew, since OpenTracker has opened the page again and the earlier reference
        // belongs to the first opening.
        auto& page = SessionPageScenes::Context()->gameObject();
        ASSERT_NE(tracker, nullptr);
        EXPECT_EQ(dynamic_cast<CollapsibleDriverTrackerNavigatorView*>(tracker) != nullptr, c.drawer);
        auto* window = tracker->MapWindow();
        ASSERT_NE(window, nullptr);
        // The window must hang somewhere below the tracker's slot in the object tree, so the
        // search goes upwards from the window.
        EXPECT_EQ(window->gameObject().GetComponentInParent<MapSlotComponent>(), tracker->MapSlot());
        if (auto* drawer = dynamic_cast<CollapsibleDriverTrackerNavigatorView*>(tracker)) {
            EXPECT_EQ(drawer->ParentMapWindowComponent(), window);
        }
        ASSERT_NE(window->RenderTexture(), nullptr);
        // Three parties have to agree on where the map is drawn: the model holds the window's
        // texture, and the map component renders to the window's image. If one kept an older
        // target, the window would show nothing new.
        EXPECT_EQ(PageSingleton<MapModel>()->RenderTexture(), window->RenderTexture()) << "the page's map draws into it";
        EXPECT_EQ(page.GetComponentInChildren<MapComponent>(true)->RendererImage(), window->Image());

        if (auto* drawer = dynamic_cast<CollapsibleDriverTrackerNavigatorView*>(tracker)) {
            drawer->DrawerHandle()->SetState(Display::SwitchState::Off); // the buttons need the room
            // Long enough for the half-second wait and the narrowing after it; the drawer test
            // above finds the panel at its final width after 59 frames.
            Frames(70);
        }
        // Corner 0 is the bottom left, 1 the top left and 2 the top right, so below box[1].y is a
        // top edge, box[0].y a bottom edge and box[2].x a right edge.
        engine::Vector3 banner[4], image[4];
        engine::RectOf(tracker->RaceStateBanner()->gameObject()).GetWorldCorners(banner);
        engine::RectOf(window->Image()->gameObject()).GetWorldCorners(image);
        // The order of this list is the order expected on screen from top to bottom, since each
        // control is measured against the one before it.
        const auto controls = std::vector<engine::GameObject*>{
            &window->gameObject().GetComponentInChildren<NorthComponent>()->gameObject(),
            &window->gameObject().GetComponentsInChildren<ZoomButton>().at(0)->gameObject(),
            &window->gameObject().GetComponentsInChildren<ZoomButton>().at(1)->gameObject(),
            &window->gameObject().GetComponentInChildren<FlyMode>()->gameObject(),
            &window->gameObject().GetComponentInChildren<ManualRotationTrackingButton>()->gameObject()};
        // Starts at the banner's bottom edge and then takes each control's bottom edge in turn.
        // With the limit at 500, a control whose top is at 500.4 still passes as rounding, and one
        // at 501 overlaps and fails.
        float above = banner[0].y; // screen pixels, y up: each control below the one before
        for (auto* control : controls) {
            engine::Vector3 box[4];
            engine::RectOf(*control).GetWorldCorners(box);
            EXPECT_LE(box[1].y, above + 0.5f) << control->name();
            EXPECT_GT(box[0].y, image[0].y) << control->name() << " inside the map";
            EXPECT_LT(box[2].x, image[2].x) << control->name();
            // Near the edge means within three of the control's own widths. A button 40 wide in an
            // image ending at x 800 must have its right side between 680 and 800.
            EXPECT_GT(box[2].x, image[2].x - 3 * (box[2].x - box[0].x)) << control->name() << " at the right edge";
            above = box[0].y;
        }
    }
}

// A phone's map is a sliver while the drawer is open, too narrow for its buttons; closed, the map is
// remade at its new width, not shown stretched from the sliver's texture, and shows its buttons.
TEST_F(DriverTrackerTest, ClosingThePhoneDrawerRemakesTheMapsTextureAtItsNewWidth) {
    auto* tracker = OpenTracker<CollapsibleDriverTrackerNavigatorView>(1080, 1920, 480);
    ASSERT_TRUE(tracker && tracker->MapWindow() && tracker->DrawerHandle());
    Frames(40);
    auto* window = tracker->MapWindow();
    // Copied as a number while the drawer is open, because the window updates its observed width
    // once the panel narrows.
    const int sliver = window->ObservedLocalWidth;
    ASSERT_NE(window->Controls.Get(), nullptr);
    // The buttons exist but are switched off in the sliver, so it is their active flag that tells
    // the two states apart, not their presence.
    EXPECT_FALSE(window->Controls->activeSelf());
    tracker->DrawerHandle()->SetState(Display::SwitchState::Off);
    Frames(70);
    EXPECT_TRUE(window->Controls->activeSelf());
    const float width = engine::RectOf(window->Image()->gameObject()).rect().width;
    // The factor of four guards against a map that grew only a little: from a sliver of 100 the
    // image must come out wider than 400.
    EXPECT_GT(width, 4.0f * sliver);
    // The observed width is the image's width with the fraction cut off, hence the cast; if it
    // lagged behind, the texture would be sized for the old width.
    EXPECT_EQ(window->ObservedLocalWidth, int(width));
    ASSERT_NE(window->RenderTexture(), nullptr);
    EXPECT_EQ(window->RenderTexture()->width(), window->GetRenderWidth());
}

TEST_F(DriverTrackerTest, TheBattleModeStateFollowsTheSelectionInEachTab) {
    auto* tracker = OpenTracker<DriverTrackerNavigatorView>(1280, 720, 96);
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->RaceStateBanner() != nullptr, true);
    // Per selection: the state, what is on show, and whether the cards (and on the telemetry tab the
    // car data) are the compact ones.
    struct Row {
        // The rows are played in order and depend on it. Driver 1 alone gives Default as a first
        // selection on the telemetry tab, but WaitingForAnotherDriver straight after {1, 4};
        // choosing driver 4 instead of the one left over ends the waiting.
        std::vector<int> selected;
        BattleModeState state;
        // The first three are the active flags of the tab's three parts. With nothing selected the
        // telemetry tab keeps its container on, while the compare tab switches it off.
        bool placeholder, interval, container, compact;
    };
    struct Case {
        int tab;
        std::vector<Row> rows;
    } cases[] = {
        {2, // telemetry: one driver waits for a second only after a battle
         {{{1}, BattleModeState::Default, false, false, true, false},
          {{1, 4}, BattleModeState::BattleMode, false, true, true, true},
          {{1}, BattleModeState::WaitingForAnotherDriver, true, true, true, true},
          {{4}, BattleModeState::Default, false, false, true, false},
          {{}, BattleModeState::Default, true, false, true, false}}},
        {3, // compare: one driver always waits, with its car data shown
         {{{1}, BattleModeState::WaitingForAnotherDriver, true, true, true, true},
          {{1, 4}, BattleModeState::BattleMode, false, true, true, true},
          {{4}, BattleModeState::WaitingForAnotherDriver, true, true, true, true},
          {{}, BattleModeState::Default, true, false, false, false}}},
    };
    // The compact card leaves the best lap out, the compact car data the sectors.
    const auto compact = [](Quillory::Sprigo::UI::Component::Data::DataGroup* group, bool telemetry) {
        // An empty group counts as not compact, which is why the rows without a selection expect
        // false. A renderer of another type also makes the answer false.
        bool all = !group->ItemRenderers.empty();
        for (auto* renderer : group->ItemRenderers) {
            auto* row = dynamic_cast<Display::DriverDataItemRenderer*>(renderer);
            all = all && row && !(telemetry ? row->SectorTime1.Get() != nullptr : row->BestLapTimeComponent.Get() != nullptr);
        }
        return all;
    };
    for (const Case& c : cases) {
        // Each tab begins with nothing selected, so its first row is a first selection and not the
        // follow-up of a battle on the tab before.
        Select({});
        auto* tab = ShowTab<BattleModeTelemetryView>(*tracker, c.tab);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->Placeholder() && tab->IntervalComponent() && tab->TelemetryDataContainer());
        for (const Row& row : c.rows) {
            SCOPED_TRACE("tab " + std::to_string(c.tab) + " with " + std::to_string(row.selected.size()));
            lines.clear();
            Select(row.selected);
            EXPECT_EQ(PageSingleton<TelemetryTabBattleModeViewModel>()->State(), row.state);
            // One selection sends exactly one message, even if the state stays the same: going
            // from {4} to {} on the telemetry tab is Default both times and is still announced.
            EXPECT_EQ(lines, std::vector<std::string>{"battle " + std::to_string(int(row.state))});
            EXPECT_EQ(tab->Placeholder()->gameObject().activeSelf(), row.placeholder);
            EXPECT_EQ(tab->IntervalComponent()->gameObject().activeSelf(), row.interval);
            EXPECT_EQ(tab->TelemetryDataContainer()->gameObject().activeSelf(), row.container);
            const bool battle = row.state == BattleModeState::BattleMode;
            // While a driver is awaited the interval is on show but holds no data, so being active
            // says nothing about having a value.
            EXPECT_EQ(tab->IntervalComponent()->Data() != nullptr, battle) << "only a battle has an interval";
            if (battle) {
                // The interval belongs to the driver selected last, here the car in place 4. It is
                // looked up after Select has sent the snapshot that fills the difference in.
                auto second = std::dynamic_pointer_cast<Timing::DriverDataVO>(Holder(row.selected.back())->Value());
                EXPECT_EQ(tab->IntervalComponent()->Data(), second->IntervalDiff());
                // Its arrows: a pair of strips turned to the difference's trend.
                auto* arrows = tab->IntervalComponent()->arrowComponent.Get();
                ASSERT_NE(arrows, nullptr);
                ASSERT_EQ(arrows->arrows.size(), 2u);
                EXPECT_GT(arrows->arrows[0]->Steps(), 1);
                const auto* diff = dynamic_cast<Timing::TimeDiffVO*>(second->IntervalDiff().get());
                ASSERT_NE(diff, nullptr);
                // An empty text means there is no difference to show, and the arrows then turn to
                // Unknown whatever state the difference itself carries.
                EXPECT_EQ(arrows->OffsetState(), diff->Text().empty() ? Timing::DataOffsetState::Unknown : diff->State());
            }
            // One car data row per selected driver, including none for an empty selection.
            EXPECT_EQ(tab->TelemetryDataGroup()->ItemRenderers.size(), row.selected.size());
            EXPECT_EQ(compact(tab->DriverInfoDataGroup(), false), row.compact) << "the cards";
            if (c.tab == 2) {
                EXPECT_EQ(compact(tab->TelemetryDataGroup(), true), row.compact) << "the car data";
            }
            if (row.selected.size() == 1) Keep("tracker-tab" + std::to_string(c.tab) + "-" + std::to_string(int(row.state)));
            if (battle) Keep("tracker-tab" + std::to_string(c.tab) + "-battle");
        }
    }
}

TEST_F(DriverTrackerTest, LeavingABattleByHandKeepsTheSelection) {
    auto* tracker = OpenTracker<DriverTrackerNavigatorView>(1280, 720, 96);
    auto* tab = ShowTab<BattleModeTelemetryView>(*tracker, 2);
    ASSERT_NE(tab, nullptr);
    // A function rather than a value, so that each check reads the state as it is at that moment.
    const auto state = [] { return PageSingleton<TelemetryTabBattleModeViewModel>()->State(); };
    // The waiting placeholder's button, after a battle lost its second driver.
    Select({1, 4});
    Select({1});
    ASSERT_EQ(state(), BattleModeState::WaitingForAnotherDriver);
    auto* content = tab->Placeholder()->Current()->GetComponentInChildren<Display::TelemetryPlaceholderComponent>();
    ASSERT_TRUE(content && content->RemoveDriverButton);
    lines.clear();
    // The button's name speaks of removing a driver, but the click ends the waiting and leaves the
    // selection as it was, with one driver still in it.
    content->RemoveDriverButton->DispatchOnClick();
    Frames(2);
    EXPECT_EQ(lines, std::vector<std::string>{"battle 0"});
    EXPECT_EQ(state(), BattleModeState::Default);
    EXPECT_EQ(Model()->SelectedDrivers().size(), 1u);
    EXPECT_FALSE(tab->Placeholder()->gameObject().activeSelf()) << "one driver shown, nobody awaited";

    // Left with both drivers selected: the groups are made anew, no interval, no placeholder.
    Select({1, 4});
    ASSERT_EQ(state(), BattleModeState::BattleMode);
    // Kept for the comparison further down and not to be dereferenced later, since the renderer it
    // points to may be gone once the groups are remade.
    const auto* before = tab->TelemetryDataGroup()->ItemRenderers.front();
    // With two drivers selected the placeholder is hidden and offers no button, so the message is
    // sent directly. It shows that the view model also takes its state from this message and does
    // not just send it.
    SendUsing(Display::BattleModeStateChangeMessage::InstanceOf()->SetState(BattleModeState::Default),
              root->GetMessageDispatcher());
    Frames(2);
    EXPECT_EQ(state(), BattleModeState::Default);
    EXPECT_EQ(Model()->SelectedDrivers().size(), 2u);
    EXPECT_FALSE(tab->IntervalComponent()->gameObject().activeSelf());
    EXPECT_FALSE(tab->Placeholder()->gameObject().activeSelf());
    EXPECT_NE(tab->TelemetryDataGroup()->ItemRenderers.front(), before) << "the groups were made anew";
    EXPECT_EQ(tab->TelemetryDataGroup()->ItemRenderers.size(), 2u);
}

TEST_F(DriverTrackerTest, EachTabsLegendExplainsItsGridsColumns) {
    auto* tracker = OpenTracker<DriverTrackerNavigatorView>(1280, 720, 96);
    ASSERT_NE(tracker, nullptr);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE("tab " + std::to_string(index));
        // The first tab is already on show once the tracker is open, so it is looked up directly;
        // ShowTab would wait for a replacement that does not come.
        auto* tab = index == 0 ? tracker->gameObject().GetComponentInChildren<DriverTrackerTabView>()
                               : ShowTab<DriverTrackerTabView>(*tracker, index);
        ASSERT_NE(tab, nullptr);
        auto* legend = tab->Legend();
        ASSERT_NE(legend, nullptr);
        EXPECT_TRUE(legend->gameObject().GetComponentInParent<Display::DataGrid>()) << "under the grid's rows";
        // The body is read after expanding and two more frames, so the legend has had time to
        // build it.
        legend->SetIsExpanded(true);
        Frames(2);
        ASSERT_NE(legend->Body(), nullptr);
        EXPECT_FALSE(legend->Body()->ShownColumns().empty()) << "the configuration's columns";
    }
}

TEST_F(DriverTrackerTest, EachTabComputesTheDriverTrackerColumnsAndTheCompareTabItsDifferences) {
    using Timing::ColumnName;
    auto* tracker = OpenTracker<DriverTrackerNavigatorView>(1280, 720, 96);
    ASSERT_NE(tracker, nullptr);
    // The columns that must be computed whichever tab is open; they are checked once on the first
    // tab and again on the compare tab.
    const std::vector<ColumnName> tracker6{ColumnName::PositionZ,         ColumnName::Telemetry,
                                           ColumnName::SectorTime,        ColumnName::SectorSegmentTime,
                                           ColumnName::IntervalDiffrence, ColumnName::IntervalTime};
    for (ColumnName column : tracker6) EXPECT_TRUE(Model()->IsActiveColumn(column)) << int(column);
    // Inactive at first, so finding it active after the switch proves that the compare tab asked
    // for it.
    EXPECT_FALSE(Model()->IsActiveColumn(ColumnName::Sector1Diffrence));
    ShowTab<DataCompareTabView>(*tracker, 3);
    for (ColumnName column : {ColumnName::Sector1Diffrence, ColumnName::Sector2Diffrence, ColumnName::Sector3Diffrence,
                              ColumnName::LapTimeDiffrence, ColumnName::BestLapTimeDiffrence})
        EXPECT_TRUE(Model()->IsActiveColumn(column)) << int(column);
    // The compare tab adds its differences to the shared columns; if it replaced them, the cards
    // above the grid would lose their values.
    for (ColumnName column : tracker6) EXPECT_TRUE(Model()->IsActiveColumn(column)) << int(column);
}
