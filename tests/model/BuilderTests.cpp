// The row builders: rows from snapshots, separators per session part, cars that join and leave, and
// cells relative to the selected driver.
#include "SnapshotFixture.h"
#include "model/RowsReport.h"
#include "model/commands/BuildQualifyingDriverDataCommand.h"
#include "model/commands/BuildRaceDriverDataCommand.h"

#include <gtest/gtest.h>

using namespace Korvane::Timing;
using namespace model_test;

namespace {

// Holds the models a builder works with. They outlive a single Build, so a second call on the same
// page starts from the rows the first one stored, which is how the tests follow row objects across
// snapshots.
struct Page {
    std::shared_ptr<DriverDataModel> model = std::make_shared<DriverDataModel>();
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<Korvane::PlaybackModel> clock = std::make_shared<Korvane::PlaybackModel>();
    // Counts the answers that came through the responder's fault callback.
    int faults = 0;

    Page() {
        model->RegisterActiveColumns(this, {ColumnName::LapTime, ColumnName::GapTime,
                                            ColumnName::IntervalTime, ColumnName::SectorTime,
                                            ColumnName::BestLapTime, ColumnName::PitStopCount,
                                            ColumnName::LapCount, ColumnName::PositionDelta});
    }

    // Runs one builder over the snapshot and stores its answer, as the controller does.
    template <class Builder> RowListPtr Build(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        // A new command is made for each call, so whatever carries over between two builds has to
        // come from the models or the request.
        auto command = std::make_shared<Builder>();
        command->DriverDataModel = model;
        command->SessionModel = session;
        command->PlaybackModel = clock;
        auto request = TabularDriverDataCommandRequest::InstanceOf();
        // The request carries the new snapshot together with the rows stored by the previous
        // build, which lets the builder reuse row objects.
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        RowListPtr rows;
        // Both callbacks capture by reference, and one of them writes to a local variable. The
        // command must therefore answer before Execute returns.
        request->SetResponder(
            [&](const auto& response) {
                rows = std::dynamic_pointer_cast<DriverDataCommandResponse>(response)->DriverData2;
            },
            [&](const auto&) { ++faults; });
        command->SetPayload(request);
        command->Execute();
        // After a fault the list is still null, so the model keeps its earlier rows and the caller
        // receives null.
        if (rows) model->SetDriverData2(rows);
        return rows;
    }
};

// Returns a borrowed pointer, or null if the entry is a separator. The index is not checked, so it
// must be below the list's size, and separators count as entries.
DriverDataVO* RowAt(const RowListPtr& rows, std::size_t i) {
    return dynamic_cast<DriverDataVO*>((*rows)[i]->Value().get());
}

// Turns the list into short strings that can be compared in one go: a racing number for a car, and
// "danger" or "ko" with the order value for a separator. A value that is neither a driver row nor
// a danger separator ends up as "ko".
std::vector<std::string> Shape(const RowListPtr& rows) {
    std::vector<std::string> shape;
    for (const auto& holder : *rows) {
        const auto* value = holder->Value().get();
        if (auto* row = dynamic_cast<const DriverDataVO*>(value))
            shape.push_back(row->RacingNumber());
        else if (dynamic_cast<const DangerZoneSeparatorLineVO*>(value))
            shape.push_back(engine::Format("danger {0}", value->Order()));
        else
            shape.push_back(engine::Format("ko {0}", value->Order()));
    }
    return shape;
}

} // namespace

TEST(RaceBuilder, TwentyCarsGetTheTopTenLineAndKeepTheirRowObjects) {
    Page page;
    auto first = page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(20));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 21u);
    EXPECT_EQ(Shape(first)[10], "ko 10.5");
    EXPECT_EQ(RowAt(first, 0)->Gap()->Text(), "LAP 12");
    EXPECT_EQ(RowAt(first, 0)->Gap()->State(), TimeState::Leader);
    EXPECT_EQ(RowAt(first, 1)->Interval()->Text(), "+1.100");
    EXPECT_EQ(RowAt(first, 1)->Interval()->State(), TimeState::Default);
    EXPECT_EQ(RowAt(first, 1)->Position()->DriverLabel(), "D2");
    EXPECT_EQ(RowAt(first, 1)->Background()->GetBackgroundState(), BackgroundState::Default);

    // The next snapshot swaps cars 1 and 2: the same row objects, re-ordered.
    auto snapshot = RaceSnapshot(20);
    snapshot->TimingDataRace->Lines.Find("1")->get()->Line = 2;
    snapshot->TimingDataRace->Lines.Find("2")->get()->Line = 1;
    // The address is taken before the second build. Comparing it afterwards shows that the row
    // moved from index 1 to index 0 and was not created again.
    auto* carTwo = RowAt(first, 1);
    auto second = page.Build<BuildRaceDriverDataCommand>(snapshot);
    EXPECT_EQ(RowAt(second, 0), carTwo);
    EXPECT_EQ(Shape(second)[1], "1");
    EXPECT_EQ(page.faults, 0);
}

TEST(RaceBuilder, CarsThatJoinGetARowAndCarsThatLeaveLoseIt) {
    Page page;
    page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(5));
    auto* kept = RowAt(page.model->DriverData2(), 0);
    auto snapshot = RaceSnapshot(6);
    // Car 3 is taken out of the driver list while its timing line stays in the snapshot, so it is
    // the driver list that decides who has a row.
    snapshot->DriverList->Remove("3");
    auto rows = page.Build<BuildRaceDriverDataCommand>(snapshot);
    // With five cars left, the separator still has the order 10.5 and therefore comes last.
    EXPECT_EQ(Shape(rows), (std::vector<std::string>{"1", "2", "4", "5", "6", "ko 10.5"}));
    EXPECT_EQ(RowAt(rows, 0), kept);
    // Index 4 is car 6, which was not in the first snapshot.
    EXPECT_EQ(RowAt(rows, 4)->LapTime()->Text(), "1:36.456") << "the new car's row is filled at once";
}

// A reserve driver in the driver list without a timing line has no position: below the classified
// rows, not above the leader.
TEST(RaceBuilder, ARowWithoutAPositionGoesBelowTheClassifiedOnes) {
    Page page;
    auto snapshot = RaceSnapshot(3);
    // Car 99 is added to the driver list and gets no line in the timing data.
    snapshot->DriverList->Set("99", MakeDriver(99, 4));
    auto rows = page.Build<BuildRaceDriverDataCommand>(snapshot);
    ASSERT_TRUE(rows);
    // The row without a position sorts behind the separator too. If the missing position were read
    // as 0, car 99 would come first and the check on the leader below would fail.
    EXPECT_EQ(Shape(rows), (std::vector<std::string>{"1", "2", "3", "ko 10.5", "99"}));
    EXPECT_EQ(RowAt(rows, 0)->Gap()->State(), TimeState::Leader);
}

// A selected car that leaves the driver list is deselected, and the rows are no longer relative to it.
TEST(RaceBuilder, ASelectedCarThatLeavesIsDeselected) {
    Page page;
    auto first = page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(5));
    // The selection takes the list entry, not the row inside it. Index 2 is car 3.
    page.model->SetSelectedDrivers((*first)[2]);
    ASSERT_EQ(RowAt(first, 2)->RacingNumber(), "3");
    auto snapshot = RaceSnapshot(5);
    snapshot->DriverList->Remove("3");
    auto rows = page.Build<BuildRaceDriverDataCommand>(snapshot);
    EXPECT_TRUE(page.model->SelectedDrivers().empty());
    EXPECT_EQ(Shape(rows), (std::vector<std::string>{"1", "2", "4", "5", "ko 10.5"}));
    // With a car selected, the leader's gap would have the Default state. Leader here shows that
    // gaps are measured from the first car again.
    EXPECT_EQ(RowAt(rows, 0)->Gap()->State(), TimeState::Leader);
}

TEST(RaceBuilder, NoDriversIsAFaultAndRowsStay) {
    Page page;
    page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(3));
    auto snapshot = RaceSnapshot(0);
    // An empty driver list goes to the fault callback, so Build returns null and stores nothing.
    EXPECT_FALSE(page.Build<BuildRaceDriverDataCommand>(snapshot));
    EXPECT_EQ(page.faults, 1);
    // The three cars and the separator from the first build are still there.
    EXPECT_EQ(page.model->DriverData2()->size(), 4u);
}

TEST(RaceBuilder, CellsRelativeToTheSelectedDriver) {
    Page page;
    auto rows = page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(4));
    page.model->SetSelectedDrivers((*rows)[2]); // car 3: gap +3.100
    // A second build is needed because the cells are filled by the builder, and the first one had
    // to run before there was an entry to select.
    rows = page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(4));
    EXPECT_EQ(RowAt(rows, 2)->Gap()->Text(), "+3.100") << "the selected driver's own gap";
    // The state Leader marks the car the others are measured from, which is now car 3 and not the
    // car in first place.
    EXPECT_EQ(RowAt(rows, 2)->Gap()->State(), TimeState::Leader);
    EXPECT_EQ(RowAt(rows, 0)->Gap()->Text(), "-3.100") << "the leader reads the selected gap negated";
    EXPECT_EQ(RowAt(rows, 0)->Gap()->State(), TimeState::Default);
    // Car 4 is 4.100 behind the leader and car 3 is 3.100 behind, so the relative gap is 1.000.
    // The driver gap cell keeps the value to the leader, and the lap time also becomes a
    // difference to the selected car.
    EXPECT_EQ(RowAt(rows, 3)->Gap()->Text(), "+1.000");
    EXPECT_EQ(RowAt(rows, 3)->DriverGapTime()->Text(), "+4.100");
    EXPECT_EQ(RowAt(rows, 3)->LapTime()->Text(), "+1.000");
}

TEST(PracticeBuilder, NeverHoldsSeparators) {
    Page page;
    auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
    snapshot->DriverList = std::make_shared<StreamFeeds::DriverList>();
    snapshot->TimingDataPractice = std::make_shared<StreamFeeds::DriverPracticePage>();
    // Twelve cars are enough for a line at 10.5 to have rows on both sides, so its absence is not
    // due to a short list.
    for (int i = 1; i <= 12; ++i) {
        snapshot->DriverList->Set(std::to_string(i), MakeDriver(i, i));
        auto line = std::make_shared<StreamFeeds::DriverPracticeLine>();
        line->RacingNumber = std::to_string(i);
        line->Line = i;
        line->TimeDiffToFastest = "+0.5";
        snapshot->TimingDataPractice->Lines.Set(line->RacingNumber, line);
    }
    auto rows = page.Build<BuildPracticeDriverDataCommand>(snapshot);
    ASSERT_EQ(rows->size(), 12u);
    // The gap is the text of TimeDiffToFastest as it came, without added decimals.
    EXPECT_EQ(RowAt(rows, 4)->Gap()->Text(), "+0.5");
}

TEST(QualifyingBuilder, SeparatorsAndDangerRowsPerPart) {
    // In part 1 the danger line leaves the last five cars below it: 15.5 for 20 cars and 13.5 for
    // 18. In part 2 it takes the place of the line at 10.5, while 15.5 stays a knock-out line. At
    // 180 seconds there is no danger line yet, at 119 there is one, and part 3 has none even at
    // 60. Part 0 has no separators.
    struct Case {
        int cars;
        int part;
        int remainingSeconds;
        std::vector<std::string> separators;
        std::vector<int> dangerLines;
    } cases[] = {
        {20, 1, 180, {}, {}},
        {20, 1, 119, {"danger 15.5"}, {16, 17, 18, 19, 20}},
        {20, 2, 180, {"ko 10.5", "ko 15.5"}, {}},
        {20, 2, 90, {"danger 10.5", "ko 15.5"}, {11, 12, 13, 14, 15, 16}},
        {20, 3, 60, {"ko 10.5", "ko 15.5"}, {}},
        {18, 1, 100, {"danger 13.5"}, {14, 15, 16, 17, 18}},
        {20, 0, 60, {}, {}},
    };
    for (const auto& c : cases) {
        // A new page for each case keeps rows and separators of the previous case out of this one.
        Page page;
        // The remaining time must be in the session model before the build, because it decides
        // whether danger rows appear.
        page.session->SetRemaining(engine::TimeSpan::FromSeconds(c.remainingSeconds));
        auto rows = page.Build<BuildQualifyingDriverDataCommand>(QualifyingSnapshot(c.cars, c.part));
        ASSERT_TRUE(rows);
        std::vector<std::string> separators;
        std::vector<int> danger;
        // Separator strings contain a space and racing numbers do not, which is enough to tell
        // them apart.
        for (const auto& entry : Shape(rows))
            if (entry.find(' ') != std::string::npos) separators.push_back(entry);
        // RowAt gives null for separators, so the row is tested before its background is read.
        for (std::size_t i = 0; i < rows->size(); ++i)
            if (auto* row = RowAt(rows, i); row && row->Background()->DangerZone())
                danger.push_back(row->Background()->PositionLabel());
        EXPECT_EQ(separators, c.separators)
            << c.cars << " cars, part " << c.part << ", " << c.remainingSeconds << " s";
        EXPECT_EQ(danger, c.dangerLines)
            << c.cars << " cars, part " << c.part << ", " << c.remainingSeconds << " s";
        if (c.part == 0) {
            EXPECT_EQ(RowAt(rows, 0)->Gap()->Text(), "");
        }
    }
}

TEST(QualifyingBuilder, KnockedOutCarShowsItsLastPartsBestLap) {
    Page page;
    auto snapshot = QualifyingSnapshot(20, 3);
    // The cast is not checked at run time. It holds because a qualifying snapshot stores
    // qualifying lines in this map.
    auto* line = static_cast<StreamFeeds::DriverQualifyingLine*>(
        snapshot->TimingDataQualifying->Lines.Find("18")->get());
    line->KnockedOut = true;
    // The best laps of the different parts are emptied and the first one is then given a time, so
    // the expected text can come from no other part.
    for (std::size_t p = 0; p < line->BestLapTimes.size(); ++p)
        line->BestLapTimes[p] = std::make_shared<StreamFeeds::DriverLineBest>();
    line->BestLapTimes[0]->Value = "1:29.900";
    snapshot->TimingStats = std::make_shared<StreamFeeds::TimingStats>();
    // The statistics entry exists but has no best lap of its own.
    auto stats = std::make_shared<StreamFeeds::TimingStats::LineEntry>();
    stats->RacingNumber = "18";
    snapshot->TimingStats->Lines.Set("18", stats);
    auto rows = page.Build<BuildQualifyingDriverDataCommand>(snapshot);
    auto* row = RowAt(rows, 19);
    ASSERT_EQ(row->RacingNumber(), "18");
    EXPECT_EQ(row->BestLapTime()->Text(), "1:29.900");
    EXPECT_EQ(row->BestLapTime()->State(), TimeState::KnockedOut);
    EXPECT_EQ(row->Background()->GetBackgroundState(), BackgroundState::KO);
    EXPECT_EQ(row->Gap()->State(), TimeState::KnockedOut);
}

TEST(RowsReport, DriverRowsByHolderFieldAndSeparatorsByClass) {
    Page page;
    auto rows = page.Build<BuildRaceDriverDataCommand>(RaceSnapshot(11));
    // The report keys a driver row by the names of the fields that hold its cells, and states are
    // written as names, not numbers.
    const boost::json::array json = RowsToJson(*rows);
    ASSERT_EQ(json.size(), 12u);
    const auto& leader = json[0].as_object();
    EXPECT_EQ(leader.at("_racingNumber").as_string(), "1");
    EXPECT_EQ(leader.at("_gap2").at("Text").as_string(), "LAP 12");
    EXPECT_EQ(leader.at("_gap2").at("State").as_string(), "Leader");
    EXPECT_EQ(leader.at("_position2").at("Text").as_string(), "1");
    EXPECT_EQ(leader.at("_interval2").at("State").as_string(), "Leader");
    EXPECT_FALSE(leader.contains("_telemetry")) << "an empty holder is left out";
    // A separator has no racing number to be known by, so it is written with its class name and
    // order. With eleven cars it sits at index 10, just before the last car.
    const auto& separator = json[10].as_object();
    EXPECT_EQ(separator.at("Class").as_string(), "KOSeparatorLineVO");
    EXPECT_DOUBLE_EQ(separator.at("Order").to_number<double>(), 10.5);
}

TEST(RaceBuilder, MalformedTeamColourFallsBackToGreyAndKeepsTheRow) {
    Page page;
    auto snapshot = RaceSnapshot(3);
    // Just car 2 gets a text that cannot be read as a colour. Its row must stay in place, and its
    // neighbours must keep their own colours.
    snapshot->DriverList->Find("2")->get()->TeamColour = "not-a-colour";
    auto rows = page.Build<BuildRaceDriverDataCommand>(snapshot);
    ASSERT_EQ(Shape(rows), (std::vector<std::string>{"1", "2", "3", "ko 10.5"}));
    const engine::Color32 grey = RowAt(rows, 1)->Position()->TeamColor();
    EXPECT_EQ(grey.r, 128);
    // The fallback grey is opaque.
    EXPECT_EQ(grey.a, 255);
    EXPECT_EQ(RowAt(rows, 0)->Position()->TeamColor().r, 0x36);
}
