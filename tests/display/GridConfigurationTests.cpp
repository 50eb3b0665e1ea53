/*
 * Checks the configuration of a data grid: its columns, how they find their cell in a row, and how
 * changes to them reach the grid's listeners. Columns are built in code by two small helpers or
 * read from JSON text. Relay listens to a grid and notes whether a change calls for a rebuild of
 * the columns or just for a new binding of the cells. The remaining tests cover column names,
 * index handling, row lookup and the path reported for malformed JSON.
 */
#include "display/grid/DataGridConfiguration.h"
#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/DataGridConfigurationJson.h"
#include "display/grid/MultiColumnConfiguration.h"
#include "engine/json/Json.h"
#include "model/rows/DriverDataVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Korvane::Display;
using Korvane::Timing::ColumnName;

namespace {

// With no field given the property name is empty, and such a column binds to nothing; that is
// enough for tests that look at column names.
std::shared_ptr<ColumnConfiguration> Column(ColumnName name, std::string field = {}) {
    auto column = std::make_shared<ColumnConfiguration>();
    column->SetColumnName(name).SetPropertyName(field);
    return column;
}

// The children are shared, not copied, so a test can keep a pointer to one and change it later.
std::shared_ptr<MultiColumnConfiguration> Multi(ColumnName own, std::vector<ColumnConfigurationPtr> children) {
    auto multi = std::make_shared<MultiColumnConfiguration>();
    multi->Columns = std::move(children);
    multi->SetColumnName(own);
    return multi;
}

// Records what the configuration relays.
struct Relay {
    // The notes in order of arrival. The suffix "-other" marks a call whose two column arguments
    // differ, so an exact comparison with "rebuild" or "rebind" also checks that they are the same
    // column.
    std::vector<std::string> events;
    DataGridConfiguration& grid;
    // Kept so that the destructor can remove exactly these two listeners. The grid is held by
    // reference and has to outlive the relay.
    engine::ListenerToken rebuild, rebind;
    explicit Relay(DataGridConfiguration& g)
        : grid(g) {
        // The listeners hold a pointer to this object, so it must stay where it was constructed
        // until its destructor has removed them.
        rebuild = grid.OnColumnConfigurationChanged.AddListener([this](ColumnConfiguration* id, ColumnConfiguration* c) {
            events.push_back(id == c ? "rebuild" : "rebuild-other");
        });
        rebind = grid.OnColumnBindingChanged.AddListener([this](ColumnConfiguration* id, ColumnConfiguration* c) {
            events.push_back(id == c ? "rebind" : "rebind-other");
        });
    }
    ~Relay() {
        grid.OnColumnConfigurationChanged.RemoveListener(rebuild);
        grid.OnColumnBindingChanged.RemoveListener(rebind);
    }
};

} // namespace

// Runs a series of changes on the same four entries and checks after each what the grid passed on.
// A column can change without the grid having to say anything, as its preferred width shows.
TEST(DataGridConfiguration, RelaysEachColumnChangeAsTheTableSays) {
    auto plain = Column(ColumnName::LapTime, "_lapTime2");
    auto array = std::make_shared<ArrayColumnConfiguration>();
    auto child = Column(ColumnName::SectorTime, "_sectorTime12");
    auto multi = Multi(ColumnName::None, {child, Column(ColumnName::SectorSpeed, "_sectorSpeed12")});

    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> expected;
    };
    // The order of the rows counts, because the objects keep their state: the second SetIndex(2)
    // is silent just because the first one already stored 2. An array column moves to another
    // stint with the same cells, so it rebinds, while a multi-column changes the column it stands
    // for and needs a rebuild.
    std::vector<Case> cases{
        {"array index", [&] { array->SetIndex(2); }, {"rebind"}},
        {"array index unchanged", [&] { array->SetIndex(2); }, {}},
        {"multi index", [&] { multi->SetIndex(1); }, {"rebuild"}},
        {"header key", [&] { plain->SetColumnNameKey("Laps.Last"); }, {"rebuild"}},
        {"field name", [&] { plain->SetPropertyName("_bestLapTime2"); }, {"rebuild"}},
        {"column name", [&] { plain->SetColumnName(ColumnName::BestLapTime); }, {"rebuild"}},
        {"minimum width", [&] { plain->SetMinimumWidth(40); }, {"rebuild"}},
        {"preferred width", [&] { plain->SetPreferredWidth(64); }, {}},
        {"width", [&] { plain->SetWidth(64); }, {}},
        {"child of a multi-column", [&] { child->SetColumnNameKey("Other"); }, {}},
    };

    DataGridConfiguration grid;
    // The null entry checks that adding and removing listeners steps over a gap. The child is not
    // listed here, only its parent, and its own change is expected to stay unreported.
    grid.Columns = {plain, nullptr, array, multi};
    grid.AddListeners();
    for (const auto& c : cases) {
        // A new relay per case starts with an empty list and stops listening at the end of the
        // pass, so no note carries over to the next case.
        Relay relay(grid);
        c.apply();
        EXPECT_EQ(relay.events, c.expected) << c.change;
    }

    // The relay made next does listen to the grid, so silence now means that the grid itself has
    // let go of its columns. Both changes are real ones; the array index goes from 2 back to 0.
    grid.RemoveListeners();
    Relay relay(grid);
    plain->SetColumnNameKey("After");
    array->SetIndex(0);
    EXPECT_TRUE(relay.events.empty()) << "a disabled configuration relays nothing";
}

TEST(DataGridConfiguration, SettersRaiseOnlyOnAChange) {
    DataGridConfiguration grid;
    std::vector<int> limits;
    std::vector<bool> required;
    grid.OnMaxSelectionsChanged.AddListener([&](int v) { limits.push_back(v); });
    grid.OnRequireSelectionChanged.AddListener([&](bool v) { required.push_back(v); });
    // The -1 and the false equal the values a new grid starts with and raise nothing. The first 2
    // raises once and its repeat does not, which leaves one entry in each list.
    grid.SetMaxSelections(-1).SetMaxSelections(2).SetMaxSelections(2).SetRequireSelection(false).SetRequireSelection(
        true);
    EXPECT_EQ(limits, std::vector<int>{2});
    EXPECT_EQ(required, std::vector<bool>{true});
}

// The list of names covers columns that are currently hidden as well, so it does not depend on the
// situation the filters see.
TEST(DataGridConfigurationExtensions, ListsEveryColumnNameOnceWithFiltersIgnored) {
    // A missing grid is a valid argument and gives an empty list.
    EXPECT_TRUE(DataGridConfigurationExtensions::GetAllColumnNames(nullptr).empty());

    // Used twice below, as a child of the multi-column and as a column of its own, to show that
    // its name is listed once.
    auto shared = Column(ColumnName::SectorTime);
    DataGridConfiguration grid;
    grid.Columns = {Column(ColumnName::DriverInfo), nullptr,
                    Multi(ColumnName::SectorsCombinedTime, {shared, Column(ColumnName::SectorSpeed)}), shared};
    auto never = std::make_shared<MultiFilter>(); // no children: never shows
    grid.ColumnFilters = {never};
    // A multi-column's own name comes before those of its children, and the null column adds
    // nothing. DriverInfo appears although the filter on that column refuses.
    EXPECT_EQ(DataGridConfigurationExtensions::GetAllColumnNames(&grid),
              (std::vector<ColumnName>{ColumnName::DriverInfo, ColumnName::SectorsCombinedTime,
                                       ColumnName::SectorTime, ColumnName::SectorSpeed}));
    EXPECT_EQ(DataGridConfigurationExtensions::GetChildColumns(&grid).size(), 2u);
    EXPECT_EQ(DataGridConfigurationExtensions::GetMultiColumns(&grid).size(), 1u);
}

// The stored number may lie outside the children; it is brought into range when the current column
// is looked up. With three children, 5 gives 5 - 3 = 2, the third, and 4 gives the second. A plain
// remainder of -1 would stay negative in C++, so the last child for -1 needs a correction.
TEST(MultiColumnConfiguration, TheIndexWrapsOverTheChildren) {
    auto multi = Multi(ColumnName::None, {Column(ColumnName::LapTime, "a"), Column(ColumnName::LapTime, "b"),
                                          Column(ColumnName::LapTime, "c")});
    struct Case {
        int stored;
        std::string field;
    };
    for (const Case& c : std::vector<Case>{{0, "a"}, {5, "c"}, {4, "b"}, {-1, "c"}}) {
        multi->SetIndex(c.stored);
        EXPECT_EQ(multi->GetPropertyName(), c.field) << c.stored;
        // Two ways to ask for the current child have to agree at any of these indexes.
        EXPECT_EQ(multi->GetColumnConfiguration(), multi->CurrentColumn());
    }
}

// With no children there is nothing to wrap around, so the index must not be divided by their
// number. Key and field fall back to the multi-column's own values, while the current column is
// null.
TEST(MultiColumnConfiguration, WithoutChildrenAnswersItsOwnKeyAndBuildsNoCells) {
    // Created first, so that it is already listening when the error is logged.
    testsupport::LogCapture log;
    auto multi = Multi(ColumnName::None, {});
    multi->SetColumnNameKey("Own.Key").SetPropertyName("_own");
    multi->SetIndex(3);
    EXPECT_EQ(multi->GetIndex(), 3);
    EXPECT_EQ(multi->GetColumnNameKey(), "Own.Key");
    EXPECT_EQ(multi->GetPropertyName(), "_own");
    EXPECT_EQ(multi->GetColumnConfiguration(), nullptr);
    EXPECT_TRUE(multi->GetCellPrototype().empty());
    // Asking for a cell prototype is the one call here expected to log, once and with the stored
    // index 3 in the text.
    EXPECT_EQ(log.Count(engine::LogType::Error, "GetCellPrototype(3) Error="), 1);
}

// The field name decides which holder of the row a column shows. A field that cannot be found is
// an ordinary case answered with null, since rows of different types share one set of columns.
TEST(ColumnConfiguration, BindsTheRowHolderNamedByItsField) {
    auto row = Korvane::Timing::DriverDataVO::InstanceOf();
    auto holder = Korvane::Timing::CellHolder::InstanceOf(row);
    // Compares the pointers: the column hands out the row's own holder, so a later change of its
    // value reaches whoever is bound to it.
    EXPECT_EQ(Column(ColumnName::LapTime, "_lapTime2")->GetData(holder), row->_lapTime2);
    EXPECT_EQ(Column(ColumnName::LapTime, "_missing")->GetData(holder), nullptr);
    EXPECT_EQ(Column(ColumnName::LapTime, "")->GetData(holder), nullptr);
    // This holder has no row in it, as may happen before data arrives.
    EXPECT_EQ(Column(ColumnName::LapTime, "_lapTime2")->GetData(Korvane::Timing::CellHolder::InstanceOf()), nullptr);
    auto separator = Korvane::Timing::CellHolder::InstanceOf(Korvane::Timing::KOSeparatorLineVO::InstanceOf());
    // The separator is a row without lap times, so the same column that works for a driver stays
    // empty here.
    EXPECT_EQ(Column(ColumnName::LapTime, "_lapTime2")->GetData(separator), nullptr);
    auto safety = Korvane::Timing::SafetyDriverDataVO::InstanceOf();
    // The lookup follows the actual type of the row, so the safety car's row answers with a field
    // of its own.
    EXPECT_EQ(Column(ColumnName::LapTime, "_gap2")->GetData(Korvane::Timing::CellHolder::InstanceOf(safety)),
              safety->_gap2);
}

// The column does not hand out the stint's holder but one that mirrors the place at its index.
// That is why values are compared here and not holders.
TEST(ArrayColumnConfiguration, ShowsTheStintAtItsIndexAndFollowsNewLists) {
    using namespace Korvane::Timing;
    auto row = DriverDataVO::InstanceOf();
    auto holder = CellHolder::InstanceOf(row);
    auto column = std::make_shared<ArrayColumnConfiguration>();
    column->SetPropertyName("_stints");
    EXPECT_EQ(column->GetData(holder), nullptr) << "no list yet";

    auto stints = [](int n) {
        auto list = std::make_shared<DriverDataVO::StintList>();
        for (int i = 0; i < n; ++i)
            list->push_back(CellHolder::InstanceOf(StintVO::InstanceOf()));
        return list;
    };
    auto two = stints(2);
    row->SetStints(two);
    // Negative indexes count from the end, so -1 in a list of two is the entry at position 1, the
    // latest stint.
    column->SetIndex(-1);
    EXPECT_EQ(column->GetData(holder)->Value(), (*two)[1]->Value());

    column->SetIndex(3);
    // Index 3 is past the end of two stints. The holder still exists and is merely empty, so a
    // cell can bind to it before the stint is there.
    auto mirror = column->GetData(holder);
    EXPECT_EQ(mirror->Value(), nullptr);
    auto four = stints(4);
    row->SetStints(four);
    // The column is not asked again: the holder obtained earlier has to follow the new list by
    // itself and now shows its fourth entry.
    EXPECT_EQ(mirror->Value(), (*four)[3]->Value()) << "a new list that reaches the index shows it";
}

// Rows are chosen by the class name without its namespace, compared with DataType.
TEST(DataGridConfiguration, RowConfigurationByShortClassName) {
    testsupport::LogCapture log;
    DataGridConfiguration grid;
    grid.AssetID = "Laps";
    auto driver = std::make_shared<RowConfiguration>();
    driver->DataType = "DriverDataVO";
    // The null entry in front has to be stepped over to reach the driver's configuration.
    grid.Rows = {nullptr, driver};
    EXPECT_EQ(grid.GetRowConfiguration("DriverDataVO"), driver);
    EXPECT_EQ(grid.GetRowConfiguration("KOSeparatorLineVO"), nullptr);
    // A failed lookup returns null and logs one error, which names the grid by its AssetID so that
    // the faulty one can be found.
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "[Laps] GetRowConfiguration(KOSeparatorLineVO) Error=suitable row config not found"),
              1);
}

// Reads one column of each kind from a single text, then checks the values given, the defaults for
// those left out, and that the relay is already running.
TEST(DataGridConfigurationJson, ReadsColumnsFiltersAndSelectionAndEnablesTheRelay) {
    auto grid = ReadDataGridConfiguration(engine::json::Parse(R"({
      "AssetID": "Test", "MaxSelections": 2, "SelectionMode": "Overwrite", "RequireSelection": true,
      "Rows": [{"RowPrototype": "DriverRow", "DataType": "DriverDataVO"}],
      "Columns": [
        {"CellPrototype": "TimeCell", "PropertyName": "_lapTime2", "ColumnName": "LapTime", "PreferredWidth": 68,
         "Filter": {"Type": "WidthColumnFilter", "MinWidth": 600}},
        {"Type": "ArrayColumnConfiguration", "PropertyName": "_stints", "ColumnName": "TyreHistory", "Index": -1},
        {"Type": "MultiColumnConfiguration", "ColumnName": "None", "Index": 1,
         "Parameters": {"Type": "SectorHeaderCellConfiguration", "SectorToRepresent": "Sector2"},
         "Columns": [{"ColumnName": "SectorTime"}, {"ColumnName": "SectorSpeed"}]}
      ]})"));
    ASSERT_EQ(grid->Columns.size(), 3u);
    // The filter list runs parallel to the columns and has a place for each of them. It is null
    // where the text names no filter, so the positions keep matching.
    EXPECT_EQ(grid->ColumnFilters.size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<WidthColumnFilter>(grid->ColumnFilters[0]));
    EXPECT_EQ(grid->ColumnFilters[1], nullptr);
    EXPECT_EQ(grid->Columns[0]->PreferredWidth(), 68);
    // The text gives a preferred width but no minimum, so the minimum keeps its default and is not
    // taken from the 68.
    EXPECT_EQ(grid->Columns[0]->MinimumWidth(), ColumnConfiguration::DefaultWidth);
    // The negative index is stored as written; it is turned into a position when a stint is looked
    // up.
    EXPECT_EQ(std::dynamic_pointer_cast<ArrayColumnConfiguration>(grid->Columns[1])->Index(), -1);
    auto multi = std::dynamic_pointer_cast<MultiColumnConfiguration>(grid->Columns[2]);
    ASSERT_TRUE(multi);
    // Index 1 is the second child, which also shows that the children keep their order from the
    // text.
    EXPECT_EQ(multi->CurrentColumn()->ColumnName(), ColumnName::SectorSpeed);
    auto sector = std::dynamic_pointer_cast<SectorHeaderCellConfiguration>(multi->Parameters());
    ASSERT_TRUE(sector);
    EXPECT_EQ(sector->SectorToRepresent, Korvane::Timing::SectorType::Sector2);
    EXPECT_EQ(grid->MaxSelections(), 2);
    EXPECT_TRUE(grid->RequireSelection());
    EXPECT_EQ(grid->SelectionMode, SelectionMode::Overwrite);
    // Reading the text already connects the grid to its columns, so a caller does not have to call
    // AddListeners.
    EXPECT_TRUE(grid->ListenersAdded());
}

// The path must lead to the faulty value itself, with positions counted from zero. In the first
// case the empty column at 0 is valid and the unknown type sits at 1, giving "Columns[1].Type".
// Nested filters add their own steps to the path.
TEST(DataGridConfigurationJson, MalformedEntriesNameWhereTheyAre) {
    struct Case {
        const char* json;
        const char* where;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"Columns": [{}, {"Type": "Nope"}]})", "Columns[1].Type"},
             {R"({"Columns": [{"Filter": {"Type": "MultiFilter", "Filters": [{"Type": "Odd"}]}}]})",
              "Columns[0].Filter.Filters[0].Type"},
             {R"({"Columns": [{"ColumnName": "NoSuchColumn"}]})", "Columns[0].ColumnName"},
             {R"({"Columns": 5})", "Columns"},
         }) {
        try {
            ReadDataGridConfiguration(engine::json::Parse(c.json));
            // Reached when the text was accepted. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.json;
        } catch (const engine::json::JsonException& e) {
            EXPECT_EQ(e.Path(), c.where) << e.what();
        }
    }
}
