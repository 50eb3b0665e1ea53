// The grid's other forms and headers: an auto-sizing (and secondary) grid shares its height among its
// rows, a multi-column header cycles its children on clicks and records each choice, a sector header
// shows the sector's best performer as the model learns it (TIMING_SCREENSHOT_DIR keeps a screenshot)
// and reacts to the first segment width only, and columns whose preferred widths sum to zero still
// lay out.
#include "GridFixture.h"
#include "display/grid/AutoSizeDataGrid.h"
#include "display/grid/HeaderMultiCell.h"
#include "display/grid/MultiColumnConfiguration.h"
#include "display/grid/SecondaryDataGrid.h"
#include "display/grid/SegmentHeaderCell.h"
#include "framework/Framework.h"
#include "shell/common/AnalyticsRecords.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;

namespace {

// The listener is created by the context, which leaves a test no direct way to hand it a list. A
// test points this at its own local vector and sets it back to null when done; while it is null,
// messages are ignored.
std::vector<std::shared_ptr<ColumnHeaderSelectionLog>>* columnRecords = nullptr;

class ColumnRecordListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    void Hear(const LogAnalyticsMessage& message) {
        // A log of another type is stored as null instead of being dropped, so it still counts as
        // a record and the test's null check catches it.
        if (columnRecords) columnRecords->push_back(std::dynamic_pointer_cast<ColumnHeaderSelectionLog>(message.Log));
    }
};

// Numbers the cars from 1 and puts a separator after each car whose number is listed: 12 cars with
// {10} give 13 rows, the separator between cars 10 and 11.
Timing::RowList DriverRows(int cars, std::vector<int> separatorsAfter = {}) {
    Timing::RowList rows;
    for (int n = 1; n <= cars; ++n) {
        auto row = Timing::DriverDataVO::InstanceOf();
        // Racing number, order, position and the label "D1", "D2" and so on all come from n, so a
        // shown text tells which car its row belongs to. Gap, interval and lap time are not set
        // here.
        row->SetRacingNumber(std::to_string(n)).SetOrder(n);
        row->Position()->SetPositionLabel(n, 0).SetDriverLabel("D" + std::to_string(n));
        rows.push_back(Timing::CellHolder::InstanceOf(row));
        if (std::find(separatorsAfter.begin(), separatorsAfter.end(), n) != separatorsAfter.end())
            rows.push_back(Timing::CellHolder::InstanceOf(Timing::KOSeparatorLineVO::InstanceOf()));
    }
    return rows;
}

// The header and cell arguments name prototypes, the key names the column, and the field names the
// property of the row's value that the cell shows.
Display::ColumnConfigurationPtr Column(const char* header, const char* cell, const char* key, const char* field,
                                       float minimum = 40, float preferred = 80) {
    auto column = std::make_shared<Display::ColumnConfiguration>();
    column->SetHeaderPrototype(header).SetCellPrototype(cell).SetColumnNameKey(key).SetPropertyName(field);
    column->SetMinimumWidth(minimum).SetPreferredWidth(preferred);
    return column;
}

// Takes the row settings of the Laps grid, so a test has to describe its columns only.
std::shared_ptr<Display::DataGridConfiguration> Configuration(std::vector<Display::ColumnConfigurationPtr> columns) {
    auto configuration = std::make_shared<Display::DataGridConfiguration>();
    configuration->Columns = std::move(columns);
    configuration->Rows = Display::GridConfigurations::Get("Laps")->Rows;
    configuration->AddListeners();
    return configuration;
}

class GridFormsTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        // The singletons are mapped as the context is made, before the scene puts a grid under it.
        // The model and the page view model are the fixture's own instances, so what a test sets
        // on them reaches the objects the context hands out.
        context = &MakeContext("Page", nullptr, [this](frameworktest::TestContext& c) {
            c.singletons = [this](frameworktest::TestContext& t) {
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationModel>();
                t.MapSingleton<Quillory::Sprigo::Localisation::LocalisationController>();
                t.MapSingleton<Timing::DriverDataModel>(model);
                t.MapSingleton<SessionPageViewModel>(page);
                t.MapSingleton<ColumnRecordListener>();
            };
        });
        Frames(1);
        scene = std::make_unique<GridScene>(*this, context->gameObject(), 1280, 720);
        Frames(1);
    }
    // A grid of type G filling the scene's canvas in place of the scene's own.
    template <class G> G& Grid() {
        // The canvas is found through the scene's own grid, which is switched off below but not
        // destroyed, so this works again on a second call.
        auto& canvas = *scene->Grid().gameObject().parent();
        Quillory::Sprigo::UI::Builder::Built root(canvas);
        auto& grid = root.Child("Other grid", Quillory::Sprigo::UI::Builder::Anchor::Fill).Add<G>();
        grid.ColumnFilterContext = scene->filters;
        scene->Grid().gameObject().SetActive(false);
        return grid;
    }
    // Gives one entry per header cell in cell order, null for a cell of another type, so an index
    // here is the column's place in the header.
    std::vector<Display::HeaderCell*> Headers(Display::DataGrid& grid) const {
        std::vector<Display::HeaderCell*> headers;
        for (auto* cell : grid.Header()->Container()->Cells())
            headers.push_back(dynamic_cast<Display::HeaderCell*>(cell));
        return headers;
    }

    std::shared_ptr<Timing::DriverDataModel> model = std::make_shared<Timing::DriverDataModel>();
    std::shared_ptr<SessionPageViewModel> page = std::make_shared<SessionPageViewModel>();
    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    std::unique_ptr<GridScene> scene;
};

} // namespace

TEST(AutoSizeDataGrid, SharesTheHeightLeftBelowTheHeaderAndAboveTheFooter) {
    struct Case {
        const char* name;
        float height;
        int rows, shortRows;
        float shortHeight;
        // Empty means that no shared height results and the grid keeps the one it has, which
        // differs from a height of 0.
        std::optional<float> rowHeight;
    } cases[] = {
        {"20 rows in 400 with a 40 header and a 76 footer", 400, 20, 0, 0, 14.2f},
        {"a short separator keeps its height", 416, 10, 1, 12, 32},
        {"no rows: the row height stays", 400, 0, 0, 0, std::nullopt},
        {"only short rows: the row height stays", 400, 2, 2, 6, std::nullopt},
        {"less height than header and footer: rows of 0", 100, 5, 0, 0, 0},
    };
    // The height left is shared by the rows that are not short. The first case gives (400 - 40 -
    // 76) / 20 = 14.2, the second (416 - 40 - 76 - 12) / (10 - 1) = 32. Two short rows out of two
    // leave nothing to divide by, and 100 - 116 is negative and gives 0.
    for (const Case& c : cases) {
        const auto height = Display::AutoSizeDataGrid::SharedRowHeight(c.height, 40, 76, c.rows, c.shortRows, c.shortHeight);
        // Asserted first, so that the expected value is there to be read whenever a height came
        // back.
        ASSERT_EQ(height.has_value(), c.rowHeight.has_value()) << c.name;
        if (height) {
            EXPECT_NEAR(*height, *c.rowHeight, 1e-4) << c.name;
        }
    }
}

TEST_F(GridFormsTest, AnAutoSizingGridFitsItsRowsToItsHeight) {
    for (const bool secondary : {false, true}) {
        SCOPED_TRACE(secondary ? "secondary grid" : "auto-sizing grid");
        Display::AutoSizeDataGrid& grid = secondary ? Grid<Display::SecondaryDataGrid>() : Grid<Display::AutoSizeDataGrid>();
        grid.SetConfiguration(Display::GridConfigurations::Get("Laps"));
        // Twelve cars and one separator, which keeps its own height and takes no share.
        const auto rows = DriverRows(12, {10});
        grid.SetData(rows);
        Frames(3);
        // The canvas is 720 high at scale 1. Header, footer and the one separator come off first,
        // and the 12 car rows divide the rest.
        const float expected = (720 - grid.HeaderHeight() - grid.FooterHeight() - Display::DataGrid::SEPARATOR_HEIGHT) / 12;
        EXPECT_NEAR(grid.RowHeight(), expected, 1e-3);
        for (auto* row : grid.Rows())
            if (!dynamic_cast<Display::SeparatorRow*>(row)) {
                // Checks that the shared height reached the layout element of the row and not just
                // the grid's own figure.
                EXPECT_NEAR(row->gameObject().GetComponent<engine::LayoutElement>()->preferredHeight(), expected, 1e-3);
            }

        // No separator this time, so only header and footer are taken off before dividing by 6.
        const auto fewer = DriverRows(6);
        grid.SetData(fewer);
        Frames(2);
        EXPECT_NEAR(grid.RowHeight(), (720 - grid.HeaderHeight() - grid.FooterHeight()) / 6, 1e-3) << "fewer rows, taller rows";
        // Leaves the canvas to the grid of the next pass.
        grid.gameObject().SetActive(false);
    }
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

TEST_F(GridFormsTest, AMultiColumnHeaderShowsTheNextChildOnEachClickAndRecordsIt) {
    // The page named here is what the records are expected to carry, in their Page and at the
    // start of their ColumnSelect text.
    page->SetAnalyticsPageAndType(AnalyticsPage::Laps, AnalyticsPageType::Leaderboard);
    auto multi = std::make_shared<Display::MultiColumnConfiguration>();
    multi->SetHeaderPrototype("HeaderMultiCell");
    multi->Columns = {Column("HeaderCell", "TimeCell", "Grid.Header.Gap", "_gap2"),
                      Column("HeaderCell", "TimeCell", "Grid.Header.Interval", "_interval2"),
                      Column("HeaderCell", "TimeCell", "Grid.Header.LastLap", "_lapTime2")};
    // Placed first in the configuration, so the multi-column header is at index 1 below.
    auto driver = Column("HeaderCell", "DriverInfoCell", "Grid.Header.Driver", "_position2");
    auto& grid = scene->Grid();
    grid.SetConfiguration(Configuration({driver, multi}));
    const auto rows = DriverRows(3);
    auto first = std::static_pointer_cast<Timing::DriverDataVO>(rows[0]->Value());
    // DriverRows leaves these three values out. The first car gets one for each child column, with
    // texts that differ, so the text shown tells which child is on.
    first->SetGap(Timing::GapVO::InstanceOf()).SetInterval(Timing::IntervalVO::InstanceOf()).SetLapTime(Timing::LapTimeVO::InstanceOf());
    first->Gap()->SetText("+1.000");
    first->Interval()->SetText("+0.500");
    first->LapTime()->SetText("1:31.000");
    grid.SetData(rows);
    Frames(2);

    std::vector<std::shared_ptr<ColumnHeaderSelectionLog>> records;
    // Set after the grid is built, so the list starts with the first click.
    columnRecords = &records;
    // The header starts at child 0, the gap, so the first click leads to child 1. The third click
    // wraps from 2 back to 0, and the fourth shows that the cycle goes on from there.
    const char* texts[] = {"+0.500", "1:31.000", "+1.000", "+0.500"};
    const int children[] = {1, 2, 0, 1};
    for (int click = 0; click < 4; ++click) {
        SCOPED_TRACE("click " + std::to_string(click + 1));
        auto* header = dynamic_cast<Display::HeaderMultiCell*>(Headers(grid)[1]);
        ASSERT_NE(header, nullptr);
        header->HandleSimpleButtonOnClick();
        Frames(2);
        EXPECT_EQ(multi->GetIndex(), children[click]);
        // Fetched again after the click, so the checks do not depend on the old header cell
        // outliving the change of child.
        auto* shown = Headers(grid)[1];
        EXPECT_EQ(shown->ColumnNameKey(), multi->Columns[static_cast<std::size_t>(children[click])]->GetColumnNameKey());
        // The row's cell is looked up by the multi column itself, not by the child: the cell's
        // column id stays the same while its content changes.
        EXPECT_EQ(GridScene::Text(*grid.OrderedRows()[0], multi.get()), texts[click]) << "the rows show the child";
        EXPECT_EQ(GridScene::Text(*grid.OrderedRows()[0], driver.get()), "D1") << "the other columns stay";
        // Exactly one record more per click; a missing or a doubled one fails here.
        ASSERT_EQ(records.size(), static_cast<std::size_t>(click + 1));
        ASSERT_NE(records.back(), nullptr);
        EXPECT_EQ(records.back()->Page, AnalyticsPage::Laps);
        EXPECT_EQ(records.back()->ColumnSelect, "Laps | " + shown->Label()->Shown());
    }
    columnRecords = nullptr;
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

TEST_F(GridFormsTest, ASectorHeaderShowsTheSectorsBestPerformer) {
    auto segments = Display::GridConfigurations::Get("Segments");
    // Sectors count from 0, so 1 is the second sector, the one the steps call sector2. Null when
    // the grid has no header for that sector.
    const auto sectorHeader = [&](int sector) -> Display::SegmentHeaderCell* {
        for (auto* header : Headers(scene->Grid()))
            if (auto* segment = dynamic_cast<Display::SegmentHeaderCell*>(header))
                if (static_cast<int>(segment->OverallBestPerfomerComponent()->SectorToRepresent) == sector) return segment;
        return nullptr;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        // Empty stands for no driver at all, which the last step keeps apart from a driver with an
        // empty text.
        std::optional<std::string> sector2;
    };
    // The model is given this object once, in the second step. The later steps change only the
    // object, so they check that the header follows the performer without another call on the
    // model.
    auto performer = Timing::SectorPerfomerDriverVO::GetInstance();
    const Step steps[] = {
        {"no performer known yet", [] {}, std::nullopt},
        {"the model learns one", [&] {
             performer->SetDriver("HAM");
             model->SetOverallBestSectorPerfomer(1, performer);
         }, "HAM"},
        {"its driver changes", [&] { performer->SetDriver("VER"); }, "VER"},
        {"an empty text still is a driver", [&] { performer->SetDriver(""); }, ""},
    };
    scene->Grid().SetConfiguration(segments);
    scene->Grid().SetData(DriverRows(3));
    Frames(2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Frames(1);
        auto* header = sectorHeader(1);
        ASSERT_NE(header, nullptr);
        auto* component = header->OverallBestPerfomerComponent();
        EXPECT_EQ(component->Driver(), step.sector2);
        ASSERT_NE(component->GetCurrentState(), nullptr);
        // The state depends on whether there is a driver, not on the text: "" still gives
        // OverallBest, and only the missing one gives Hidden.
        EXPECT_EQ(component->GetCurrentState()->TimeState,
                  step.sector2 ? Timing::TimeState::OverallBest : Timing::TimeState::Hidden);
        EXPECT_EQ(sectorHeader(0)->OverallBestPerfomerComponent()->Driver(), std::nullopt) << "other sectors unchanged";
        // Without the variable no file is written. The picture is taken at the one step where the
        // header has a changed, readable name.
        const char* folder = std::getenv("TIMING_SCREENSHOT_DIR");
        if (folder && step.sector2 == std::optional<std::string>("VER")) {
            EXPECT_TRUE(display->SaveScreenshot((std::filesystem::path(folder) / "SegmentsHeader-1280x720.png").string()));
        }
    }
    // A header built once the performer is known shows it at once.
    scene->Grid().SetConfiguration(nullptr);
    // A frame without a configuration lets the old headers go before the same configuration is set
    // again.
    Frames(1);
    scene->Grid().SetConfiguration(segments);
    Frames(1);
    // The performer still has the empty text of the last step and nothing changes it after the
    // rebuild, so the new header must have read it from the model.
    EXPECT_EQ(sectorHeader(1)->OverallBestPerfomerComponent()->Driver(), std::optional<std::string>(""));
    EXPECT_THAT(Lines(engine::LogType::Error), testing::IsEmpty());
}

// With both preferred widths 0, sharing the space in proportion to them would divide 0 by 0 and
// give a width that is not a number. The minimums of 28 and 48 have to hold instead.
TEST_F(GridFormsTest, ColumnsWhosePreferredWidthsSumToZeroLayOutAtTheirMinimums) {
    auto& grid = scene->Grid();
    grid.SetConfiguration(Configuration({Column("HeaderCell", "PositionCell", "Grid.Header.Position", "_position2", 28, 0),
                                         Column("HeaderCell", "DriverInfoCell", "Grid.Header.Driver", "_position2", 48, 0)}));
    grid.SetData(DriverRows(2));
    Frames(3);
    const auto headers = Headers(grid);
    ASSERT_EQ(headers.size(), 2u);
    for (auto* header : headers) {
        const float width = header->ObservedWidth();
        EXPECT_TRUE(std::isfinite(width));
        EXPECT_GE(width, header->GetColumnConfiguration()->MinimumWidth());
    }
    EXPECT_EQ(GridScene::Text(*grid.OrderedRows()[1], grid.Configuration()->Columns[1].get()), "D2");
}

TEST_F(GridFormsTest, SectorHeadersReactToTheFirstSegmentWidthOnly) {
    auto& grid = scene->Grid();
    // Collects the headers anew on each call, because setting the configuration again replaces the
    // cells that an earlier list would point to.
    const auto flexible = [&] {
        std::vector<Display::HeaderFlexibleCell*> headers;
        for (auto* header : Headers(grid))
            if (auto* cell = dynamic_cast<Display::HeaderFlexibleCell*>(header)) headers.push_back(cell);
        return headers;
    };
    grid.SetConfiguration(Display::GridConfigurations::Get("Segments"));
    Frames(1);
    // One flexible header for each of the three sectors; the count also keeps the loops below from
    // passing on an empty list.
    ASSERT_EQ(flexible().size(), 3u);
    for (auto* header : flexible())
        EXPECT_FALSE(header->IsInvalidated());
    using Messaging::SendUsing;
    // The same width is sent twice. The first message turns the flag on, and after the second it
    // must still be on.
    for (int message = 0; message < 2; ++message) {
        SendUsing(Display::CellWidthChangeMessage::InstanceOf()->SetWidth(96), context->GetMessageDispatcher());
        Frames(1);
        for (auto* header : flexible())
            EXPECT_TRUE(header->IsInvalidated()) << "every sector header hears every segment width";
    }
    // Headers built again for their columns react once more.
    grid.SetConfiguration(nullptr);
    // Clearing the configuration for a frame makes the next one build new headers, whose flag
    // starts off again.
    Frames(1);
    grid.SetConfiguration(Display::GridConfigurations::Get("Segments"));
    Frames(1);
    for (auto* header : flexible())
        EXPECT_FALSE(header->IsInvalidated());
}
