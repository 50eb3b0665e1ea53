// Performer value objects, the generic text-state cell, the row's typed setters and last-stint
// getters, and the indicator-state lookup.
#include "model/PerformerVO.h"
#include "model/TimelineEventVO.h"
#include "model/cells/IndicatorState.h"
#include "model/cells/TextStateValueObject.h"
#include "model/rows/DriverDataVO.h"

#include <gtest/gtest.h>

using namespace Korvane::Timing;

// Setters chain by returning the object, and each one compares the new value with the stored one
// before raising. The listeners record what they receive, so both the number of events and their
// order are checked.
TEST(PerformerDriverVO, SettersRaiseOnlyOnAChange) {
    SectorPerfomerDriverVO performer;
    std::vector<std::string> drivers;
    std::vector<std::optional<int>> laps;
    int sectors = 0;
    performer.OnDriverChanged.AddListener([&](const std::string& d) { drivers.push_back(d); });
    performer.OnLapNoChanged.AddListener([&](std::optional<int> l) { laps.push_back(l); });
    performer.OnSectorChanged.AddListener([&](SectorType) { ++sectors; });

    performer.SetDriver("ABC").SetDriver("ABC");
    EXPECT_EQ(drivers, std::vector<std::string>{"ABC"});
    // Lap 0 is a real value and differs from having no lap, so the first call raises. The four
    // calls give three events: 0, then 7, then none, with the repeated 7 dropped.
    performer.SetLapNo(0).SetLapNo(7).SetLapNo(7).SetLapNo(std::nullopt);
    EXPECT_EQ(laps, (std::vector<std::optional<int>>{0, 7, std::nullopt}));
    // A new performer already holds Sector1, so the first call changes nothing and only Sector3
    // raises, which makes the count 1.
    performer.SetSectorNumber(SectorType::Sector1).SetSectorNumber(SectorType::Sector3);
    EXPECT_EQ(sectors, 1);
    performer.DispatchOnDriverChanged("XYZ");
    EXPECT_EQ(performer.DriverName(), "ABC") << "dispatchers store nothing";
}

// InstanceOf without an argument or with null makes a new object, and with an object of its own
// class it hands that same object back.
TEST(PerformerDriverVO, FactoriesReuseTheirOwnClassAndRefuseAnother) {
    auto sector = SectorPerfomerDriverVO::InstanceOf();
    EXPECT_EQ(SectorPerfomerDriverVO::InstanceOf(sector), sector);
    EXPECT_NE(SectorPerfomerDriverVO::InstanceOf(nullptr), nullptr);
    // The argument type accepts any performer class here, so a mismatch compiles and shows up only
    // at run time, as an exception rather than a null result.
    EXPECT_THROW(BestLapPerfomerDriverVO::InstanceOf(sector), std::bad_cast);
    auto best = BestLapPerfomerDriverVO::InstanceOf();
    EXPECT_EQ(BestLapPerfomerDriverVO::InstanceOf(best), best);
}

// The sector holders take value objects of other classes too, and it is the typed getter that
// filters by class when reading.
TEST(TeamPerformanceSectorVO, SectorsReadOnlyTeamPerformersAndColoursCompareAllChannels) {
    auto team = TeamPerformanceSectorVO::InstanceOf();
    EXPECT_EQ(TeamPerformanceSectorVO::InstanceOf(team), team);
    int changes = 0;
    // Holder indices start at 0, so index 1 is the holder behind the Sector2 accessors.
    team->SectorHolderOf(1)->OnValueChanged.AddListener([&](const auto&) { ++changes; });
    team->SetSector2PerformTeam(LapTimeDiffVO::InstanceOf());
    EXPECT_EQ(team->Sector2PerformTeam(), nullptr) << "another class reads as none";
    auto performer = SectorPerformerTeamVO::InstanceOf();
    team->SetSector2PerformTeam(performer).SetSector2PerformTeam(performer);
    EXPECT_EQ(team->Sector2PerformTeam(), performer);
    // The foreign object counts as a change even though the getter hides it. The performer is the
    // second change, and setting it again raises nothing.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(SectorPerformerTeamVO::GetInstance(performer), performer);
    // Unlike the InstanceOf factories above, GetInstance does not throw on an object of another
    // class but still returns a usable pointer.
    EXPECT_NE(SectorPerformerTeamVO::GetInstance(LapTimeDiffVO::InstanceOf()), nullptr);

    int colours = 0;
    performer->OnTeamColorChanged.AddListener([&](engine::Color32) { ++colours; });
    performer->SetTeamColor({1, 2, 3, 0}).SetTeamColor({1, 2, 3, 4}).SetTeamColor({1, 2, 3, 4});
    EXPECT_EQ(colours, 2) << "an alpha-only change counts";

    int teams = 0;
    team->OnTeamChanged.AddListener([&](const std::string&) { ++teams; });
    // Only a new team name raises OnTeamChanged. The repeated name and the racing number leave the
    // count at 1.
    team->SetTeamName("A").SetTeamName("A").SetRacingNumber("44");
    EXPECT_EQ(teams, 1);
}

// RaceState is read as a plain field, while writes go through SetSate. Comparing addresses shows
// that the chain returns the event itself and not a copy, also when the state set is the one
// already held.
TEST(TimelineEventVO, StartsAllClearAndChainsItsSetters) {
    auto event = Korvane::TimelineEventVO::InstanceOf();
    EXPECT_EQ(event->RaceState, Korvane::TimelineEventType::AllClear);
    auto& same = event->SetTimestamp(engine::TimeSpan::FromSeconds(90)).SetSate(Korvane::TimelineEventType::RedFlag);
    EXPECT_EQ(&same, event.get());
    EXPECT_EQ(event->RaceState, Korvane::TimelineEventType::RedFlag);
    EXPECT_EQ(&event->SetSate(Korvane::TimelineEventType::RedFlag), event.get());
}

namespace {
enum class Flag : int32_t { Off = 0, On = 1 };
// The cell passes itself as a template argument so that setters inherited from the base return
// FlagCell&. Without that, the chained reference in the test below would not bind.
class FlagCell : public ValueObjectOf<FlagCell, TextStateValueObject<Flag, FlagCell>> {};
} // namespace

TEST(TextStateValueObject, ChainsAsTheConcreteCellAndRaisesOnChange) {
    auto cell = FlagCell::InstanceOf();
    int states = 0, texts = 0;
    cell->OnStateChanged.AddListener([&](Flag) { ++states; });
    cell->OnTextChanged.AddListener([&](const std::string&) { ++texts; });
    // Text and state are set alternately, so each repeat is compared with its own stored value,
    // not with the last call made.
    FlagCell& chained = cell->SetText("on").SetState(Flag::On).SetState(Flag::On).SetText("on");
    EXPECT_EQ(&chained, cell.get());
    EXPECT_EQ(states, 1);
    EXPECT_EQ(texts, 1);
}

TEST(DriverDataVO, TypedSettersStoreInTheirHoldersAndLastStintGettersReadTheHistory) {
    auto row = DriverDataVO::InstanceOf();
    auto gap = GapVO::InstanceOf();
    row->SetGap(gap).SetLapTime(LapTimeVO::InstanceOf());
    // The typed setter writes to the _gap2 holder and Gap() reads it back from there, so listeners
    // on the holder and callers of the getter see one object.
    EXPECT_EQ(row->_gap2->Value(), gap);
    EXPECT_EQ(row->Gap(), gap);
    row->SetTyreAge(LapCountVO::InstanceOf());
    EXPECT_EQ(row->TyreAge(), nullptr) << "a count that is no tyre age reads as none";

    // With no stints the getter returns null, so callers must check before using the compound.
    EXPECT_EQ(row->TyreCompound(), nullptr);
    auto first = TyreHistoryStintVO::InstanceOf(), last = TyreHistoryStintVO::InstanceOf();
    row->AddTyreHistoryStint(first);
    row->AddTyreHistoryStint(last);
    // The row takes these values from the stint added last. Adding another stint therefore changes
    // what the getters return without any setter call on the row.
    EXPECT_EQ(row->TyreCompound(), last->TyreCompound());
    EXPECT_EQ(row->StintBestTime(), last->StintBestTime());
    EXPECT_EQ(row->TyreStartLaps(), last->TyreStartLaps());
    EXPECT_EQ(row->StintTotalLaps(), last->StintTotalLaps());
}

TEST(IndicatorState, TheFirstExactKeyWinsAndReverseMatchesNoForwardGear) {
    std::vector<std::shared_ptr<GearIndicatorState>> gears;
    // The gears run from 1 to 8, so gear g sits at index g - 1 and Third is expected at index 2.
    // Reverse lies outside this range and must give null, not a nearby gear.
    for (int g = 1; g <= 8; ++g) {
        auto state = std::make_shared<GearIndicatorState>();
        state->GearName = static_cast<StreamFeeds::GearName>(g);
        gears.push_back(state);
    }
    EXPECT_EQ(FindIndicatorState(gears, StreamFeeds::GearName::Reverse), nullptr);
    EXPECT_EQ(FindIndicatorState(gears, StreamFeeds::GearName::Third), gears[2]);
    auto drs = std::make_shared<DrsIndicatorState>();
    drs->DRSState = static_cast<StreamFeeds::DRSState>(12);
    std::vector<std::shared_ptr<DrsIndicatorState>> states{drs};
    EXPECT_EQ(FindIndicatorState(states, static_cast<StreamFeeds::DRSState>(12)), drs);
    // Keys are compared for equality alone: 13 does not fall back to the entry for 12.
    EXPECT_EQ(FindIndicatorState(states, static_cast<StreamFeeds::DRSState>(13)), nullptr);
}
