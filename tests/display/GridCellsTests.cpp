// The authored grids' columns read through their field names from rows the race builder made with
// those columns on: sector speeds, best sectors, mini-sectors and the tyre history.
#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/DataGridConfigurationJson.h"
#include "engine/json/Json.h"
#include "model/DriverDataModel.h"
#include "model/SnapshotFixture.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverDataCommandRequest.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace Korvane::Display;
using namespace Korvane::Timing;

namespace {

// Reads an authored grid from the content directory, so the test uses the real field names and not
// a copy of them. A file that cannot be opened leaves the text empty, and that empty text goes to
// the parser.
DataGridConfigurationPtr Grid(const std::string& name) {
    std::ifstream in(std::string(TIMING_CONTENT_DIR) + "/grids/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return ReadDataGridConfiguration(engine::json::Parse(text.str()));
}

// Three cars; car n: first trap 310 - n, best sector 1 "28.10n", mini-sectors of sector 1 personal
// best, overall best and not yet run, two stints (the second on used mediums).
std::shared_ptr<StreamFeeds::OmbrixData2> Snapshot() {
    // Supplies the timing lines under the keys "1" to "3". The loop looks them up without a check,
    // so its range must match this count.
    auto snapshot = model_test::RaceSnapshot(3);
    snapshot->TimingStats = std::make_shared<StreamFeeds::TimingStats>();
    snapshot->TimingAppData = std::make_shared<StreamFeeds::TimingAppData>();
    for (int n = 1; n <= 3; ++n) {
        const std::string number = std::to_string(n);
        auto& line = **snapshot->TimingDataRace->Lines.Find(number);
        auto speed = std::make_shared<StreamFeeds::DriverLineStat>();
        // The cars get different values, so a cell taken from the wrong row shows up in the text:
        // car 2 has 308, its neighbours 309 and 307.
        speed->Value = std::to_string(310 - n);
        line.Speeds.Set("I1", speed);
        line.Sectors.Resize(3);
        auto sector = std::make_shared<StreamFeeds::DriverLineSector>();
        sector->Value = "28.50" + number;
        // The order matters, because the test compares the marks one by one and expects
        // PersonalFastest, OverallFastest and None.
        for (int status : {2049, 2051, 0}) {
            auto segment = std::make_shared<StreamFeeds::Segment>();
            segment->Status = static_cast<StreamFeeds::TimingValueFlags>(status);
            // Grows the list by one and then fills the new last place, so the segments keep the
            // order of the loop.
            sector->Segments.Resize(sector->Segments.size() + 1);
            sector->Segments[sector->Segments.size() - 1] = segment;
        }
        line.Sectors[0] = sector;

        auto stats = std::make_shared<StreamFeeds::TimingStats::LineEntry>();
        stats->RacingNumber = number;
        stats->Line = n;
        stats->BestSectors.Resize(3);
        stats->BestSectors[0] = std::make_shared<StreamFeeds::TimingStats::PositionEntry>();
        stats->BestSectors[0]->Value = "28.10" + number;
        // Car 2 is second in this ranking, and the test expects its best sector to be shown as a
        // personal best.
        stats->BestSectors[0]->Position = n;
        snapshot->TimingStats->Lines.Set(number, stats);

        auto app = std::make_shared<StreamFeeds::TimingAppLine>();
        app->RacingNumber = number;
        for (const char* compound : {"SOFT", "MEDIUM"}) {
            auto stint = std::make_shared<StreamFeeds::TimingAppLine::TyreStint>();
            stint->Compound = compound;
            // The feed carries this flag as text, not as a bool. The std::string makes the
            // comparison look at the characters; two plain character pointers would be compared by
            // address.
            stint->New = compound == std::string("SOFT") ? "true" : "false";
            stint->StartLaps = 0;
            // Differs per car as well: car 2 gets 10 + 2 = 12, the tyre total that the test looks
            // for.
            stint->TotalLaps = 10 + n;
            app->Stints.Resize(app->Stints.size() + 1);
            app->Stints[app->Stints.size() - 1] = stint;
        }
        snapshot->TimingAppData->Lines.Set(number, app);
    }
    return snapshot;
}

// Runs the race builder on the snapshot and hands back its rows. The result is null if the success
// callback did not run during Execute, so a caller has to check it first.
RowListPtr Build(DriverDataModel& model) {
    auto command = std::make_shared<BuildRaceDriverDataCommand>();
    // The empty deleter gives the command a shared pointer that does not own the model. The model
    // belongs to the caller and must outlive every use the command makes of it.
    auto shared = std::shared_ptr<DriverDataModel>(&model, [](DriverDataModel*) {});
    command->DriverDataModel = shared;
    command->SessionModel = std::make_shared<Korvane::SessionModel>();
    command->PlaybackModel = std::make_shared<Korvane::PlaybackModel>();
    auto request = TabularDriverDataCommandRequest::InstanceOf();
    request->SetKeyframe(Snapshot())->SetDriverData2(model.DriverData2());
    RowListPtr rows;
    // Writes into a local variable by reference, so the answer has to arrive before this function
    // returns. The failure callback does nothing, which leaves the rows null.
    request->SetResponder(
        [&](const auto& response) { rows = std::dynamic_pointer_cast<DriverDataCommandResponse>(response)->DriverData2; },
        [](const auto&) {});
    command->SetPayload(request);
    command->Execute();
    return rows;
}

// The cell a column shows for the second car.
ValueObjectPtr CellOf(const DataGridConfiguration& grid, std::size_t column, const RowListPtr& rows) {
    // Index 1 is the second row, which the tests take to be car 2. A column number beyond the end
    // throws, while a missing holder and a holder without a value both come back as null.
    auto holder = grid.Columns.at(column)->GetData((*rows)[1]);
    return holder ? holder->Value() : nullptr;
}

// Returns the first match at or after the given start and skips null columns. It throws with the
// field name when there is none, so a renamed field ends the test with a clear message and not
// with a wrong index.
std::size_t ColumnOf(const DataGridConfiguration& grid, std::string_view field, std::size_t from = 0) {
    for (std::size_t i = from; i < grid.Columns.size(); ++i)
        if (grid.Columns[i] && grid.Columns[i]->GetPropertyName() == field) return i;
    throw std::out_of_range(std::string(field));
}

} // namespace

// Collects the column names of four authored grids, switches them on in the model, builds the rows
// once and then reads selected cells through the grids' own columns.
TEST(GridCells, ColumnsNoTestTurnedOnShowTheirTexts) {
    auto sectors = Grid("Sectors"), best = Grid("BestSectors"), segments = Grid("Segments"),
         history = Grid("TyreHistory");
    DriverDataModel model;
    // Its address serves as the identity of the registering party; the value is not used.
    int owner = 0;
    std::vector<ColumnName> names;
    for (const auto* grid : {sectors.get(), best.get(), segments.get(), history.get()})
        for (ColumnName name : DataGridConfigurationExtensions::GetAllColumnNames(grid))
            names.push_back(name);
    // Has to come before Build, since the cells are filled for the columns that are active when
    // the rows are made.
    model.RegisterActiveColumns(&owner, names);
    auto rows = Build(model);
    ASSERT_TRUE(rows);

    auto speed = std::dynamic_pointer_cast<SpeedVO>(CellOf(*sectors, ColumnOf(*sectors, "_sectorSpeed12"), rows));
    ASSERT_TRUE(speed);
    // Car 2 has 310 - 2 = 308. Comparing three characters leaves open what the text may add after
    // the number.
    EXPECT_EQ(speed->Text().substr(0, 3), "308");

    auto bestSector = std::dynamic_pointer_cast<TimeVO>(CellOf(*best, ColumnOf(*best, "_bestSectorTime12"), rows));
    ASSERT_TRUE(bestSector);
    // The best time "28.10" + "2" differs from the sector time "28.502" checked below, so a mix-up
    // of the two sources would be noticed.
    EXPECT_EQ(bestSector->Text(), "28.102");
    EXPECT_EQ(bestSector->State(), TimeState::PersonalBest);

    auto sector = std::dynamic_pointer_cast<SectorTimeVO>(CellOf(*segments, ColumnOf(*segments, "_sectorTime12"), rows));
    ASSERT_TRUE(sector);
    EXPECT_EQ(sector->Text(), "28.502");
    ASSERT_TRUE(sector->SegmentVOs());
    std::vector<StreamFeeds::TimingValueFlags> marks;
    for (const auto& holder : *sector->SegmentVOs())
        marks.push_back(holder->Value()->Status());
    EXPECT_EQ(marks, (std::vector<StreamFeeds::TimingValueFlags>{StreamFeeds::TimingValueFlags::PersonalFastest,
                                                                 StreamFeeds::TimingValueFlags::OverallFastest,
                                                                 StreamFeeds::TimingValueFlags::None}));

    // Starts at the fourth column, so a "_stints" column among the first three is not taken. From
    // there the neighbouring columns are expected to show the stints one after the other.
    const std::size_t firstStint = ColumnOf(*history, "_stints", 3);
    auto stint1 = std::dynamic_pointer_cast<StintVO>(CellOf(*history, firstStint, rows));
    auto stint2 = std::dynamic_pointer_cast<StintVO>(CellOf(*history, firstStint + 1, rows));
    // Both casts are checked before use, because a null cell or one of another type gives a null
    // pointer here.
    ASSERT_TRUE(stint1 && stint2);
    EXPECT_EQ(stint1->Compound(), "SOFT");
    EXPECT_EQ(stint2->Compound(), "MEDIUM");
    EXPECT_EQ(stint2->TyreTotal(), "12");
    EXPECT_EQ(CellOf(*history, firstStint + 2, rows), nullptr) << "a third stint column shows nothing";
}
