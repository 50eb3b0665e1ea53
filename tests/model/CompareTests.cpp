// Performers, the two-driver battle and compare, and the controller's road from snapshot to rows.
#include "SnapshotFixture.h"
#include "framework/Framework.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/DriverBattleCommand.h"
#include "model/commands/PerformerDriverDataCommand.h"

#include <gtest/gtest.h>

using namespace Korvane::Timing;
using namespace model_test;

namespace {

// The driver number is written into both times, so a test can tell from the text which entry won:
// Stats("2", 1, 1) gives "30.2" for the second sector and "1:29.2" for the lap. A rank of nullopt
// leaves that time without a place. Sectors one and three exist but carry neither rank nor time.
std::shared_ptr<StreamFeeds::TimingStats::LineEntry>
Stats(const std::string& number, std::optional<int> sector2Rank, std::optional<int> lapRank) {
    auto entry = std::make_shared<StreamFeeds::TimingStats::LineEntry>();
    entry->RacingNumber = number;
    entry->BestSectors = StreamLibrary::Array<std::shared_ptr<StreamFeeds::TimingStats::PositionEntry>>(3);
    // The array holds shared pointers, so the slots are filled before index 1 is dereferenced
    // below.
    for (std::size_t i = 0; i < 3; ++i)
        entry->BestSectors[i] = std::make_shared<StreamFeeds::TimingStats::PositionEntry>();
    entry->BestSectors[1]->Position = sector2Rank;
    entry->BestSectors[1]->Value = "30." + number;
    entry->PersonalBestLapTime = std::make_shared<StreamFeeds::TimingStats::PositionLapEntry>();
    entry->PersonalBestLapTime->Position = lapRank;
    entry->PersonalBestLapTime->Value = "1:29." + number;
    entry->PersonalBestLapTime->Lap = 7;
    return entry;
}

// Runs a command without a context or a responder, so results have to be read from the model the
// command was given. The caller sets the command's model pointers first; the rows may be null.
template <class C>
void RunCommand(C& command, const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot, RowListPtr rows) {
    auto request = TabularDriverDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot)->SetDriverData2(std::move(rows));
    command.SetPayload(request);
    command.Execute();
}

} // namespace

TEST(Performers, FirstRankedEntryWinsAndObjectsAreReused) {
    auto model = std::make_shared<DriverDataModel>();
    auto session = std::make_shared<Korvane::SessionModel>();
    session->SetSessionType(StreamFeeds::SessionType::Qualifying);
    auto snapshot = RaceSnapshot(3);
    snapshot->TimingStats = std::make_shared<StreamFeeds::TimingStats>();
    // Both entries claim rank 1 in the second sector, which makes this a tie: the entry added
    // first has to win, giving "D2" with "30.2".
    snapshot->TimingStats->Lines.Set("2", Stats("2", 1, 1));
    snapshot->TimingStats->Lines.Set("3", Stats("3", 1, 2));
    PerformerDriverDataCommand command;
    command.DriverDataModel = model;
    command.SessionModel = session;
    RunCommand(command, snapshot, nullptr);
    // Sector indexes start at 0, so 1 is the second sector. The pointer is held across the second
    // run to check that the performer object survives it.
    auto sector2 = model->OverallBestSectorPerfomer(1);
    ASSERT_TRUE(sector2);
    EXPECT_EQ(sector2->DriverName(), "D2");
    EXPECT_EQ(sector2->Time(), "30.2");
    // No entry has a rank in the third sector, yet the performer is there with an empty name and
    // is not null.
    EXPECT_EQ(model->OverallBestSectorPerfomer(2)->DriverName(), "");
    EXPECT_EQ(model->BestLapPerfomer()->DriverName(), "") << "qualifying has no best-lap performer";

    session->SetSessionType(StreamFeeds::SessionType::Race);
    // Driver 2 loses the sector rank but keeps lap rank 1. The sector must therefore pass to
    // driver 3, while the best lap, now that the session is a race, goes to driver 2 with lap 7.
    snapshot->TimingStats->Lines.Set("2", Stats("2", std::nullopt, 1));
    // A fresh command has no state from the first run, so any reuse of performer objects has to
    // come from the model.
    PerformerDriverDataCommand again;
    again.DriverDataModel = model;
    again.SessionModel = session;
    RunCommand(again, snapshot, nullptr);
    // This compares pointers: the new holder is written into the same object, so a view that kept
    // the performer reads "D3" without fetching it again.
    EXPECT_EQ(model->OverallBestSectorPerfomer(1), sector2);
    EXPECT_EQ(sector2->DriverName(), "D3");
    EXPECT_EQ(model->BestLapPerfomer()->DriverName(), "Driver2");
    EXPECT_EQ(model->BestLapPerfomer()->LapNo(), 7);
}

TEST(Battle, TwoSelectedDriversCompareSectorsAndLaps) {
    auto model = std::make_shared<DriverDataModel>();
    int view = 0;
    // The address of a local serves as the key of the view that asks for these columns.
    model->RegisterActiveColumns(&view, {ColumnName::Sector2Diffrence, ColumnName::LapTimeDiffrence});
    auto first = DriverDataVO::InstanceOf(), second = DriverDataVO::InstanceOf();
    auto sector = [](const char* text) {
        auto cell = SectorTimeVO::InstanceOf();
        cell->SetText(text);
        return cell;
    };
    // Just the second sector gets a time, so the other two show what happens when there is nothing
    // to compare.
    first->Set(*first->_sectorTime22, sector("30.500"));
    second->Set(*second->_sectorTime22, sector("30.250"));
    // The colours differ in every channel except alpha, so one channel is enough to tell whose
    // colour was taken.
    first->Position()->SetTeamColor({1, 2, 3, 255});
    second->Position()->SetTeamColor({9, 9, 9, 255});
    auto lap = [](const char* text) {
        auto cell = LapTimeVO::InstanceOf();
        cell->SetText(text);
        return cell;
    };
    first->Set(*first->_lapTime2, lap("1:30.000"));
    second->Set(*second->_lapTime2, lap("1:29.500"));
    // The order of the selection counts: the first entry is the reference the second is measured
    // against in the compare below.
    model->SetSelectedDrivers(RowList{CellHolder::InstanceOf(first), CellHolder::InstanceOf(second)});

    auto session = std::make_shared<Korvane::SessionModel>();
    session->SetSessionType(StreamFeeds::SessionType::Race);
    DriverBattleCommand battle;
    battle.DriverDataModel = model;
    battle.SessionModel = session;
    battle.SetPayload(DriverBattleCommandRequest::InstanceOf());
    static_cast<Commands::ICommand&>(battle).Execute();
    auto performer = model->TeamSectorPerformance()->SectorPerformTeam(1);
    // 30.500 less 30.250 is 0.250. The battle shows the gap with a plus sign and says who was
    // ahead through the team colour.
    EXPECT_EQ(performer->Text(), "+0.250");
    EXPECT_EQ(performer->TeamColor().r, 9) << "the second driver was faster";
    EXPECT_EQ(model->TeamSectorPerformance()->SectorPerformTeam(0)->State(), DataOffsetState::Unknown);

    DataCompareCommand compare;
    compare.DriverDataModel = model;
    compare.SetPayload(DriverBattleCommandRequest::InstanceOf());
    static_cast<Commands::ICommand&>(compare).Execute();
    auto diff = std::dynamic_pointer_cast<SectorTimeDiffVO>(second->Sector2Diff());
    ASSERT_TRUE(diff);
    // The compare keeps the sign, second driver minus first: 30.250 less 30.500 gives -0.250, and
    // for the lap 89.5 less 90.0 seconds gives -0.500.
    EXPECT_EQ(diff->Text(), "-0.250");
    EXPECT_EQ(diff->State(), DataOffsetState::Slower);
    EXPECT_EQ(second->LapTimeDiff()->Text(), "-0.500");
    EXPECT_EQ(first->LapTimeDiff()->Text(), "1:30.000") << "the first driver shows its own times";
    EXPECT_EQ(first->Sector2Diff()->Text(), "30.500");
}
