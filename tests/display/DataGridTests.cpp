// The data grid on a headless canvas: the authored Laps grid shows the model's rows at every seek of a
// generated race, rows keep their objects across reorders, and clicks select by the grid's rules.
#include "../model/GeneratedSessionFixture.h"
#include "../model/SnapshotFixture.h"
#include "GridFixture.h"
#include "display/grid/TypedCells.h"
#include "feed/topics/DriverRaceLine.h"

#include <gtest/gtest.h>

using namespace Korvane;
using namespace gridtest;
using Display::Row;

namespace {

// Fixture for the grid tests. SetUp opens the display and makes the page context, and Scene then
// builds the grid a test works on. Members are destroyed in reverse order, so the scene goes
// before the display it was drawn on.
class DataGridTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        display = engine::Display::Open({.headless = true, .width = 1280, .height = 720});
        context = &MakeContext("Page");
        Frames(1);
    }

    // The new scene is built before the assignment destroys the previous one, and every reference
    // taken from an earlier call dangles afterwards. Callers must fetch the grid again after each
    // call.
    GridScene& Scene(int width = 1280, int height = 720) {
        scene = std::make_unique<GridScene>(*this, context->gameObject(), width, height);
        Frames(1);
        return *scene;
    }
    // The cars' rows top to bottom.
    std::vector<Row*> CarRows() const {
        // Separator rows fail the cast and rows without data are passed over, so an index here
        // counts cars alone and can be matched with a list of drivers filtered the same way.
        std::vector<Row*> cars;
        for (Row* row : scene->Grid().OrderedRows())
            if (row->Data() && dynamic_cast<Timing::DriverDataVO*>(row->Data()->Value().get())) cars.push_back(row);
        return cars;
    }

    std::unique_ptr<engine::Display> display;
    frameworktest::TestContext* context = nullptr;
    std::unique_ptr<GridScene> scene;
};

// A missing cell reads as empty text, which is what the grid is expected to draw for it, so the
// comparisons below need no null checks.
std::string TextOf(const Timing::TimeVOPtr& cell) { return cell ? cell->Text() : ""; }
std::string TextOf(const Timing::CountVOPtr& cell) { return cell ? cell->Text() : ""; }

} // namespace

TEST_F(DataGridTest, TheLapsGridShowsTheRowsAtEverySeek) {
    auto race = model_test::Generated(SessionGen::SessionKind::Race, "grid-laps");
    RacePage page({"Laps"});
    auto& grid = Scene().Grid();
    auto laps = Display::GridConfigurations::Get("Laps");
    grid.SetConfiguration(laps);
    const auto column = [&](const char* key) -> const Display::ColumnConfiguration* {
        // The returned pointer belongs to the configuration, which the test keeps alive through
        // its shared pointer. A key without a column gives null.
        for (const auto& c : laps->Columns)
            if (c && c->GetColumnNameKey() == key) return c.get();
        return nullptr;
    };

    // Declared outside the seek loop so that the row first seen for a car can be compared with its
    // row at every later seek.
    std::map<std::string, Row*> rowOfCar;
    int checked = 0;
    for (double minutes : {1.0, 6.5, 13.0, 21.0, 29.5}) {
        SCOPED_TRACE(minutes);
        std::shared_ptr<StreamFeeds::OmbrixData2> snapshot;
        ASSERT_TRUE(race.processor->Seek(race.epoch + engine::TimeSpan::FromMinutes(minutes), snapshot));
        // Seek takes a time since the epoch while the clock takes seconds, so 6.5 minutes becomes
        // 390. The clock is set before the rows are built.
        page.clock->SetCurrentTime(minutes * 60);
        auto rows = page.Build(snapshot);
        grid.SetData(*rows);
        Frames(1);

        const auto cars = CarRows();
        // The model's list is filtered by the same cast as CarRows. The sizes are asserted equal
        // first because the loop indexes both lists with the same number.
        std::vector<Timing::DriverDataVO*> drivers;
        for (const auto& holder : *rows)
            if (auto* car = dynamic_cast<Timing::DriverDataVO*>(holder->Value().get())) drivers.push_back(car);
        ASSERT_EQ(cars.size(), drivers.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const auto& car = *drivers[i];
            SCOPED_TRACE(car.RacingNumber());
            ASSERT_EQ(cars[i]->Data()->Value().get(), &car) << "rows in the model's order";
            // A label of zero or less means no position and must be drawn blank: 3 gives "3", 0
            // gives "".
            const int position = car.Position()->PositionLabel();
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Position")),
                      position > 0 ? std::to_string(position) : "");
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Driver")), car.Position()->DriverLabel());
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Laps")), TextOf(car.LapCount()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Gap")), TextOf(car.Gap()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Interval")), TextOf(car.Interval()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.LastLap")), TextOf(car.LapTime()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.BestLap")), TextOf(car.BestLapTime()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Sector1")), TextOf(car.SectorTime1()));
            EXPECT_EQ(GridScene::Text(*cars[i], column("Grid.Header.Sector3")), TextOf(car.SectorTime3()));
            // The same row object follows a car from seek to seek.
            auto [kept, fresh] = rowOfCar.emplace(car.RacingNumber(), cars[i]);
            // emplace leaves an existing entry alone, so kept holds the row from the first
            // sighting. A car seen for the first time passes through fresh.
            EXPECT_TRUE(fresh || kept->second == cars[i]);
            ++checked;
        }
        // The comparisons above would also pass if both sides were blank, so from the second seek
        // on the third car must show a real gap.
        if (minutes > 5) {
            EXPECT_FALSE(GridScene::Text(*cars[2], column("Grid.Header.Gap")).empty());
        }
    }
    // Guards against loops that ran over empty lists: five seeks must together check at least 61
    // cars, a little over twelve at each.
    EXPECT_GT(checked, 60);
}

namespace {

// Separator and car holders with their Order: "A".."F" cars, "-" the knock-out line.
struct Holders {
    std::map<std::string, Timing::CellHolderPtr> byName;
    // Creates the holder on first use and returns the same one ever after. Tests rely on that
    // identity, since rows are looked up and named by their holder, not by its contents.
    Timing::CellHolderPtr operator[](const std::string& name) {
        auto& holder = byName[name];
        if (!holder) {
            if (name == "-") {
                holder = Timing::CellHolder::InstanceOf(Timing::KOSeparatorLineVO::InstanceOf());
            } else {
                auto row = Timing::DriverDataVO::InstanceOf();
                row->SetRacingNumber(name);
                holder = Timing::CellHolder::InstanceOf(row);
            }
        }
        return holder;
    }
    // The list in this order, each holder's Order its place.
    Timing::RowList List(const std::string& names) {
        Timing::RowList list;
        for (char c : names) {
            auto holder = (*this)[std::string(1, c)];
            // The size is read before the push, so "AB-C" gets 1, 2, 2.5 and 4: the separator
            // falls between its neighbours. Holders are shared between calls, so a second List
            // renumbers those the grid may already show.
            holder->Value()->SetOrder(static_cast<float>(list.size()) + (c == '-' ? 0.5f : 1.0f));
            list.push_back(holder);
        }
        return list;
    }
    // Names rows by holder pointer, in the order given. A row whose holder is not in the map adds
    // nothing, so an unexpected row shows up as a shorter string.
    std::string Names(const std::vector<Row*>& rows) const {
        std::string names;
        for (Row* row : rows)
            for (const auto& [name, holder] : byName)
                if (holder == row->Data()) names += name;
        return names;
    }
};

} // namespace

TEST_F(DataGridTest, RowsAreKeptAcrossReordersAndSeparatorsLeaveAtOnce) {
    auto& grid = Scene().Grid();
    grid.SetConfiguration(Display::GridConfigurations::Get("Laps"));
    Holders holders;
    grid.SetData(holders.List("AB-C"));
    Frames(1);
    // A copy, so it still holds the original row pointers after the grid changes. Comparing it
    // with Rows later proves that the same objects are in use and that Rows keeps its own order
    // while OrderedRows follows the data.
    const auto first = grid.Rows();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(holders.Names(grid.OrderedRows()), "AB-C");

    grid.SetData(holders.List("CA-B"));
    Frames(1);
    EXPECT_EQ(grid.Rows(), first) << "a reorder creates nothing";
    EXPECT_EQ(holders.Names(grid.OrderedRows()), "CA-B");
    // OrderedRows is only the grid's own account. Walking the children of the rows' parent checks
    // that the objects in the scene were reordered too.
    const auto* content = first[0]->gameObject().parent();
    std::string drawn;
    for (auto* child : content->children())
        drawn += holders.Names({child->GetComponent<Row>()});
    EXPECT_EQ(drawn, "CA-B") << "drawn top to bottom in that order";

    grid.SetData(holders.List("CAB"));
    Frames(1);
    EXPECT_EQ(holders.Names(grid.OrderedRows()), "CAB") << "the separator's row leaves with it";
    EXPECT_EQ(content->childCount(), 3);
    // Null differs from an empty list: it leaves the three current rows in place. No frame is run,
    // so this checks the state straight after the call.
    grid.SetData(nullptr);
    EXPECT_EQ(grid.Rows().size(), 3u) << "no list keeps every row";
}

TEST_F(DataGridTest, ClicksSelectByTheConfigurationsRules) {
    struct Case {
        const char* rules;
        Display::SelectionMode mode;
        int limit;
        std::string clicks, selected;
    };
    // Selected names are listed oldest first. With Overwrite and limit 2, A then B gives "AB", and
    // C pushes out A to leave "BC"; Normal with the same limit keeps "AB". A limit of -1 means
    // none.
    const std::vector<Case> cases{
        {"Normal, limit 1: the first click selects", Display::SelectionMode::Normal, 1, "A", "A"},
        {"Normal, limit 2: a third click is refused", Display::SelectionMode::Normal, 2, "ABC", "AB"},
        {"Normal, no limit: every click adds", Display::SelectionMode::Normal, -1, "ABC", "ABC"},
        {"Overwrite, limit 2: the oldest goes", Display::SelectionMode::Overwrite, 2, "ABC", "BC"},
        {"Overwrite, limit 1: a click again deselects", Display::SelectionMode::Overwrite, 1, "AA", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        // A new scene for each case, so no selection carries over from the one before.
        auto& grid = Scene().Grid();
        // Each case sets its own mode and limit, so it fills a separate configuration with the
        // Laps columns and rows instead of changing the one the lookup returned.
        auto configuration = std::make_shared<Display::DataGridConfiguration>();
        for (const auto& column : Display::GridConfigurations::Get("Laps")->Columns)
            configuration->Columns.push_back(column);
        configuration->Rows = Display::GridConfigurations::Get("Laps")->Rows;
        configuration->SelectionMode = c.mode;
        configuration->SetMaxSelections(c.limit);
        grid.SetConfiguration(configuration);
        Holders holders;
        grid.SetData(holders.List("ABC"));
        Frames(1);
        for (char click : c.clicks) {
            // Calls the click handler directly, without pointer input, and runs a frame after each
            // click so that the next one meets a settled selection.
            grid.GetRowUsing(holders[std::string(1, click)])->HandleButtonOnClick();
            Frames(1);
        }
        std::vector<Row*> selected;
        for (const auto& holder : grid.SelectedItems())
            selected.push_back(grid.GetRowUsing(holder));
        EXPECT_EQ(holders.Names(selected), c.selected);
        // Each row is named by a single letter, so finding that letter in the selected names tells
        // whether the row should be marked.
        for (Row* row : grid.Rows())
            EXPECT_EQ(row->IsSelected(), holders.Names(selected).find(holders.Names({row})) != std::string::npos)
                << "the rows show the selection";
    }
}

TEST_F(DataGridTest, OnlyCarsOnTrackCanBeSelected) {
    auto& grid = Scene().Grid();
    grid.SetConfiguration(Display::GridConfigurations::Get("Laps"));
    Holders holders;
    grid.SetData(holders.List("AB"));
    Frames(1);
    auto position = [&](const char* car) {
        // The static cast holds for car names only; "-" would yield a separator, which has no
        // position.
        return static_cast<Timing::DriverDataVO*>(holders[car]->Value().get())->Position();
    };
    // The state changes before the click and the test raises no holder event, so the refusal must
    // not depend on one.
    position("B")->SetPositionState(Timing::PositionState::Retired);
    grid.GetRowUsing(holders["B"])->HandleButtonOnClick();
    Frames(1);
    EXPECT_TRUE(grid.SelectedItems().empty()) << "a retired car's row does nothing";

    grid.GetRowUsing(holders["A"])->HandleButtonOnClick();
    Frames(1);
    // Without this the last check could pass on a grid where nothing had ever been selected.
    ASSERT_EQ(grid.SelectedItems().size(), 1u);
    // The state changes inside the same value object, so the test raises the holder's event
    // itself, passing that unchanged value, to make the row look again.
    position("A")->SetPositionState(Timing::PositionState::PitIn);
    holders["A"]->OnValueChanged.Invoke(holders["A"]->Value()); // the row hears its holder
    Frames(1);
    EXPECT_TRUE(grid.SelectedItems().empty()) << "a selected car entering the pit is deselected";
}
