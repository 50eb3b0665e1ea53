// The insights navigator of a race page and its championship tabs: which grids a tab fills and which
// columns it registers, by its form (one grid or two) and configuration, and the same tab on a page
// without championship models.
#include "PageFixture.h"
#include "display/grid/GridConfigurations.h"
#include "pages/insights/InsightsViews.h"
#include "pages/layout/OrientationView.h"

using namespace pagetest;
using namespace Korvane;

namespace {

// Builds a list of the given length with orders 1 to count, each row wrapped in a CellHolder.
// Table(true, 4) gives four driver rows ordered 1, 2, 3, 4; a count of 0 gives an empty list, not
// a null one.
Timing::RowListPtr Table(bool drivers, int count) {
    auto rows = std::make_shared<Timing::RowList>();
    for (int n = 1; n <= count; ++n) {
        std::shared_ptr<Insights::ChampionshipRowVO> row;
        if (drivers)
            row = Insights::DriverChampionshipVO::InstanceOf();
        else
            row = Insights::ConstructorChampionshipVO::InstanceOf();
        row->SetOrder(n);
        rows->push_back(Timing::CellHolder::InstanceOf(row));
    }
    return rows;
}

class InsightsTest : public PageTest {
protected:
    // A tab made by a navigator's factory on the open page, shown.
    TabView* ShowTab(const std::string& prototype, bool insightsConfig, bool secondaryConfig) {
        // The page must be open and hold a navigator: the result is used below without a null
        // check.
        auto* navigator = SessionPageScenes::Context()->gameObject().GetComponentInChildren<NavigatorView>();
        std::shared_ptr<TabConfig> tab;
        if (insightsConfig) {
            auto insights = std::make_shared<InsightsTabConfig>();
            // Only an InsightsTabConfig has a second grid's configuration, so secondaryConfig has
            // no effect when insightsConfig is false.
            if (secondaryConfig) insights->SecondaryDataGridConfig = Display::GridConfigurations::Get("Constructors");
            tab = insights;
        } else {
            tab = std::make_shared<LeaderboardTabConfig>();
        }
        tab->TabViewPrototype = prototype;
        // Only the constructors tab takes the Constructors configuration for its first grid. The
        // combined InsightsTabView starts with Drivers and gets Constructors, if at all, as its
        // secondary one.
        tab->DataGridConfig = Display::GridConfigurations::Get(prototype == "InsightsConstructorsTabView" ? "Constructors" : "Drivers");
        // The tab hangs under a parent of its own, so destroying that one object removes it. The
        // field holds a single parent: destroy it before calling ShowTab again, or the earlier tab
        // stays on the page.
        parent = &engine::GameObject::Create("Parent", &navigator->gameObject());
        auto* view = navigator->NavigatorContentFactory(std::shared_ptr<INavigatorContent>(tab), *parent).As<TabView>();
        if (view) view->SetConfig(tab).Show(); // the configuration given, not the navigator's
        Frames(2);
        return view;
    }
    void TearDown() override {
        // Goes before the base teardown because the parent is a child of the page's navigator. It
        // is null when no tab was made or the test has already destroyed it.
        if (parent) engine::Object::DestroyImmediate(parent);
        PageTest::TearDown();
    }
    engine::GameObject* parent = nullptr;
};

} // namespace

// All cases share one open page and its column registrations, so each tab has to be gone before
// the next is made. Otherwise the team column left by the first case would still be active in the
// second, which expects it absent.
TEST_F(InsightsTest, ATabFillsAndRegistersTheGridsItHasAndIsConfiguredFor) {
    struct Case {
        std::string prototype;
        bool insightsConfig, secondaryConfig;
        // A 0 in teams means the second grid exists but holds no rows, while std::size_t(-1)
        // stands for no such grid.
        std::size_t drivers, teams; // rows in the first and the second grid (-1: no second grid)
        bool teamColumns;
    } cases[] = {
        {"InsightsTabView", true, true, 4, 3, true},
        {"InsightsTabView", true, false, 4, 0, false},  // no secondary configuration
        {"InsightsTabView", false, false, 4, 0, false}, // not an insights configuration
        {"InsightsDriversTabView", true, true, 4, std::size_t(-1), false},
        {"InsightsConstructorsTabView", true, true, 3, std::size_t(-1), true},
    };
    Open("RaceSessionPage");
    // The two tables differ in length, 4 and 3, so a grid filled from the wrong model fails on its
    // row count.
    PageSingleton<Insights::DriverChampionshipPointModel>()->SetDrivers(Table(true, 4));
    PageSingleton<Insights::ConstructorChampionshipPointModel>()->SetTeams(Table(false, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prototype + (c.insightsConfig ? " insights" : "") + (c.secondaryConfig ? " secondary" : ""));
        auto* tab = ShowTab(c.prototype, c.insightsConfig, c.secondaryConfig);
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(tab->DataGrid(), nullptr);
        EXPECT_EQ(tab->DataGrid()->Rows().size(), c.drivers);
        EXPECT_TRUE(tab->DataGrid()->SelectedItems().empty());
        // A tab of another type yields null here and so compares as std::size_t(-1) below.
        auto* secondary = dynamic_cast<InsightsTabView*>(tab) ? static_cast<InsightsTabView*>(tab)->SecondaryDataGrid() : nullptr;
        EXPECT_EQ(secondary ? secondary->Rows().size() : std::size_t(-1), c.teams);
        EXPECT_EQ(Model()->IsActiveColumn(Timing::ColumnName::ConstructorPredictedPoints), c.teamColumns);
        // For the constructors tab the second operand is true, so the state of the driver column
        // is left open there.
        EXPECT_TRUE(Model()->IsActiveColumn(Timing::ColumnName::DriverPredictedPoints) ||
                    c.prototype == "InsightsConstructorsTabView");
        // Destroying the tab at once takes its columns away before the next case; clearing the
        // pointer keeps TearDown from destroying the parent a second time.
        engine::Object::DestroyImmediate(parent);
        parent = nullptr;
    }
}

TEST_F(InsightsTest, OnAPageWithoutChampionshipModelsATabFillsNothingAndSaysWhatIsMissing) {
    Open("QualifyingSessionPage");
    // Both configurations are given, so the empty grids below come from the absent models and not
    // from an incomplete setup.
    auto* tab = ShowTab("InsightsTabView", true, true);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->DataGrid()->Rows().empty());
    EXPECT_TRUE(static_cast<InsightsTabView*>(tab)->SecondaryDataGrid()->Rows().empty());
    bool reported = false;
    for (const auto& line : Lines(engine::LogType::Error))
        reported |= line.find("DriverChampionshipPointModel") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(InsightsTest, ARacePageOffersTheInsightsNavigatorWithBothTables) {
    Open("RaceSessionPage");
    auto* orientation = SessionPageScenes::Context()->gameObject().GetComponentInChildren<OrientationView>();
    ASSERT_NE(orientation, nullptr);
    // The bar is driven by position, so the key is turned into an index first. Without an Insights
    // entry the -1 stays and the assertion below stops the test.
    int insights = -1;
    for (std::size_t i = 0; i < orientation->Navigators().size(); ++i)
        if (orientation->Navigators()[i]->Key == "Insights") insights = int(i);
    ASSERT_GE(insights, 0);
    orientation->NavigatorBar()->SetSelectedIndex(insights);
    InsightsTabView* tab = nullptr;
    // The tab is looked up anew each time, since it may not exist until some frames after the
    // selection.
    FramesUntil([&] {
        tab = SessionPageScenes::Context()->gameObject().GetComponentInChildren<InsightsTabView>();
        return tab && tab->IsVisible();
    });
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->SecondaryDataGrid(), nullptr);
    EXPECT_EQ(tab->DataGrid()->Configuration(), tab->Config()->DataGridConfig);
    EXPECT_TRUE(tab->SecondaryDataGrid()->HasConfiguration());
}
