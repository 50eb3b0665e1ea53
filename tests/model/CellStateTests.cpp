// The display-state rules of every cell family, as tables of line flags and expected states.
#include "feed/topics/DriverQualifyingLine.h"
#include "feed/topics/DriverRaceLine.h"
#include "model/cells/BackgroundVO.h"
#include "model/cells/CountVO.h"
#include "model/cells/PositionVO.h"
#include "model/cells/PositionZVO.h"
#include "model/cells/SpeedVO.h"
#include "model/cells/StintVO.h"
#include "model/cells/TelemetryVO.h"
#include "model/cells/TimeDiffVO.h"
#include "model/cells/TimeVOCombined.h"

#include <gtest/gtest.h>

using namespace Korvane::Timing;
using namespace StreamFeeds;

namespace {

// The defaults describe a car on track that has just finished a lap, so a case names just what
// differs. Designated initialisers must follow the order of these members.
struct Flags {
    bool knockedOut = false, retired = false, stopped = false, inPit = false, pitOut = false;
    bool showPosition = true;
    // Three filled sectors make a finished lap; fewer mean that a new lap has begun and the last
    // lap time counts as expired.
    int sectorsFilled = 3;
    bool lastOverall = false, lastPersonal = false;
};

// Builds a qualifying line from the flags. It is used for the cell rules that take a general line
// as well.
std::shared_ptr<DriverQualifyingLine> Line(const Flags& f) {
    auto line = std::make_shared<DriverQualifyingLine>();
    line->Line = 3;
    line->KnockedOut = f.knockedOut;
    line->Retired = f.retired;
    line->Stopped = f.stopped;
    line->InPit = f.inPit;
    line->PitOut = f.pitOut;
    line->ShowPosition = f.showPosition;
    line->Sectors = StreamLibrary::Array<std::shared_ptr<DriverLineSector>>(3);
    for (int i = 0; i < 3; ++i) {
        // Sectors beyond the filled ones exist but have no value, so the rules meet an empty
        // sector and not a null one.
        line->Sectors[static_cast<std::size_t>(i)] = std::make_shared<DriverLineSector>();
        if (i < f.sectorsFilled) line->Sectors[static_cast<std::size_t>(i)]->Value = "30.000";
    }
    line->LastLapTime = std::make_shared<DriverLineStat>();
    line->LastLapTime->OverallFastest = f.lastOverall;
    line->LastLapTime->PersonalFastest = f.lastPersonal;
    return line;
}

// Makes a cell that has nothing but a text. The gap and interval rules accept it too, because they
// look at the text and not at the class of the cell.
std::shared_ptr<LapTimeVO> Lap(std::string_view text) {
    auto cell = LapTimeVO::InstanceOf();
    cell->SetText(text);
    return cell;
}

} // namespace

TEST(CellStates, LapTimeRuleTakesFlagsInOrder) {
    // Several rows set two flags that compete, and the expected state shows which one is tested
    // first. Knocked out wins over in pit, retired over stopped, and pit out over an overall best.
    // A car in the pit gives InPit even without a text, so that test comes before the one for an
    // empty cell.
    struct Case {
        const char* name;
        Flags flags;
        const char* text;
        TimeState expected;
    } cases[] = {
        {"knocked out", {.knockedOut = true, .inPit = true}, "1:30.000", TimeState::KnockedOut},
        {"retired before stopped", {.retired = true, .stopped = true}, "1:30.000", TimeState::Retired},
        {"stopped", {.stopped = true}, "1:30.000", TimeState::Stopped},
        {"in pit with text", {.inPit = true}, "1:30.000", TimeState::InPit},
        {"in pit without text", {.inPit = true}, "", TimeState::InPit},
        {"empty", {}, "", TimeState::Hidden},
        {"pit out", {.pitOut = true, .lastOverall = true}, "1:30.000", TimeState::PitOut},
        {"overall before personal",
         {.lastOverall = true, .lastPersonal = true},
         "1:30.000",
         TimeState::OverallBest},
        {"personal", {.lastPersonal = true}, "1:30.000", TimeState::PersonalBest},
        {"two sectors", {.sectorsFilled = 2}, "1:30.000", TimeState::Expired},
        {"finished lap", {}, "1:30.000", TimeState::Default},
    };
    for (const auto& c : cases) {
        auto line = Line(c.flags);
        EXPECT_EQ(LapTimeVO::GetState(Lap(c.text).get(), line.get()), c.expected) << c.name;
    }
    // Without a line the cell is hidden, even though it has a text.
    EXPECT_EQ(LapTimeVO::GetState(Lap("1:30.000").get(), nullptr), TimeState::Hidden);
}

TEST(CellStates, SectorBestLapGapAndIntervalRules) {
    auto plain = Line({});
    auto knocked = Line({.knockedOut = true});
    DriverLineSector sector;
    sector.PersonalFastest = true;
    // The last argument asks for expiry, yet the personal best wins. Without a sector there is no
    // such flag, and the next line gives Expired.
    EXPECT_EQ(SectorTimeVO::GetState(Lap("28.1").get(), plain.get(), &sector, true), TimeState::PersonalBest);
    EXPECT_EQ(SectorTimeVO::GetState(Lap("28.1").get(), plain.get(), nullptr, true), TimeState::Expired);
    EXPECT_EQ(SectorTimeVO::GetState(Lap("").get(), plain.get(), &sector, false), TimeState::Hidden);
    // The personal flag is still set on this sector, so the next result shows that a stop is
    // tested before it. A knocked-out car in turn comes before the stop.
    sector.Stopped = true;
    EXPECT_EQ(SectorTimeVO::GetState(Lap("28.1").get(), plain.get(), &sector, false), TimeState::Stopped);
    EXPECT_EQ(SectorTimeVO::GetState(Lap("28.1").get(), knocked.get(), &sector, false),
              TimeState::KnockedOut);

    // A qualifying line judges its best lap by its line; line 0 is Default.
    plain->Line = 0;
    EXPECT_EQ(BestLapTimeVO::GetState(plain.get(), Lap("1:29.0").get(), nullptr), TimeState::Default);
    plain->Line = 1;
    EXPECT_EQ(BestLapTimeVO::GetState(plain.get(), Lap("1:29.0").get(), nullptr), TimeState::OverallBest);
    // A race line is judged by the position in the statistics and not by its own line: position 4
    // is a personal best.
    DriverRaceLine race;
    TimingStats::LineEntry stats;
    stats.PersonalBestLapTime = std::make_shared<TimingStats::PositionLapEntry>();
    stats.PersonalBestLapTime->Position = 4;
    EXPECT_EQ(BestLapTimeVO::GetState(&race, Lap("1:29.0").get(), &stats), TimeState::PersonalBest);
    EXPECT_EQ(BestLapTimeVO::GetState(&race, Lap("").get(), &stats), TimeState::Hidden);

    race.Line = 1;
    DriverRaceLine other;
    other.Line = 2;
    EXPECT_EQ(GapVO::GetState(Lap("LAP 1").get(), &race, nullptr), TimeState::Leader);
    EXPECT_EQ(GapVO::GetState(Lap("+1.0").get(), &race, &other), TimeState::Default);
    EXPECT_EQ(GapVO::GetState(Lap("+1.0").get(), &other, &other), TimeState::Leader);
    EXPECT_EQ(GapVO::GetState(Lap("+1.0").get(), knocked.get(), nullptr), TimeState::KnockedOut);

    // A knocked-out car hides its interval, whereas its gap above stays visible in the KnockedOut
    // state.
    EXPECT_EQ(IntervalVO::GetState(Lap("+1.0").get(), knocked.get()), TimeState::Hidden);
    EXPECT_EQ(IntervalVO::GetState(Lap("+1.0").get(), &race), TimeState::Leader);
    other.IntervalToPositionAhead->Catching = true;
    EXPECT_EQ(IntervalVO::GetState(Lap("+1.0").get(), &other), TimeState::Catching);
    // Catching is still set, but a cell without a text is hidden first.
    EXPECT_EQ(IntervalVO::GetState(Lap("").get(), &other), TimeState::Hidden);
}

TEST(CellStates, SegmentStatusMapsExactValues) {
    // The status is compared as a whole and not bit by bit. 2053 is 2048 + 4 + 1 and so contains
    // the bits of both 2049 and 2052, yet it gives None. 1 without the 2048 gives None as well.
    const std::pair<int, TimingValueFlags> cases[] = {{2049, TimingValueFlags::PersonalFastest},
                                                      {2051, TimingValueFlags::OverallFastest},
                                                      {2052, TimingValueFlags::Stopped},
                                                      {2048, TimingValueFlags::Calculated},
                                                      {2053, TimingValueFlags::None},
                                                      {0, TimingValueFlags::None},
                                                      {1, TimingValueFlags::None}};
    for (auto [status, expected] : cases)
        EXPECT_EQ(SegmentVO::GetState(static_cast<TimingValueFlags>(status)), expected) << status;
}

TEST(CellStates, SpeedRules) {
    auto plain = Line({});
    auto knocked = Line({.knockedOut = true});
    DriverLineStat personal;
    personal.PersonalFastest = true;
    auto speed = SectorSpeedVO::InstanceOf();
    speed->SetText("312 km/h");
    // The speed trap cell has no knocked-out look: the car falls back to Default, and its personal
    // best is not shown either.
    EXPECT_EQ(SpeedTrapVO::GetState(knocked.get(), &personal), SpeedState::Default);
    EXPECT_EQ(SpeedTrapVO::GetState(plain.get(), &personal), SpeedState::PersonalBest);
    // Expiry comes before the fastest flags for speeds.
    EXPECT_EQ(SectorSpeedVO::GetState(speed.get(), plain.get(), nullptr, &personal, true),
              SpeedState::Expired);
    // The new cell has no text, and that hides it before expiry is considered.
    EXPECT_EQ(SectorSpeedVO::GetState(SectorSpeedVO::InstanceOf().get(), plain.get(), nullptr, nullptr, true),
              SpeedState::Hidden);
    EXPECT_EQ(SectorSpeedVO::GetState(speed.get(), knocked.get(), nullptr, nullptr, false),
              SpeedState::KnockedOut);
    // Without a statistics entry the best sector speed still counts as a personal best. It takes
    // an entry with position 1 to make it an overall best.
    EXPECT_EQ(BestSectorSpeedVO::GetState(plain.get(), nullptr), SpeedState::PersonalBest);
    TimingStats::PositionEntry first;
    first.Position = 1;
    EXPECT_EQ(BestSectorSpeedVO::GetState(plain.get(), &first), SpeedState::OverallBest);
    TimingStats::LineEntry stats;
    // The entry is there but has no value, so the top speed is hidden.
    stats.BestSpeeds.Set("ST", std::make_shared<TimingStats::PositionEntry>());
    EXPECT_EQ(TopSpeedVO::GetState(plain.get(), &stats), SpeedState::Hidden);
    stats.BestSpeeds.Set("ST", std::make_shared<TimingStats::PositionEntry>(first));
    first.Value = "330";
    // The map gets a copy, so the value set on the local entry arrives just by storing it again.
    // Position 1 does not make the top speed a best: the result is Default.
    stats.BestSpeeds.Set("ST", std::make_shared<TimingStats::PositionEntry>(first));
    EXPECT_EQ(TopSpeedVO::GetState(plain.get(), &stats), SpeedState::Default);
    EXPECT_EQ(TopSpeedVO::GetState(knocked.get(), &stats), SpeedState::KnockedOut);
}

TEST(CellStates, CountAndDeltaRules) {
    auto count = PitStopCountVO::InstanceOf();
    // A personal best on the last lap is tested before the pit flag, so this car gets Default
    // where the plain car in the pit gets InPit.
    auto personalInPit = Line({.inPit = true, .lastPersonal = true});
    auto inPit = Line({.inPit = true});
    auto pitOut = Line({.pitOut = true});
    EXPECT_EQ(PitStopCountVO::GetState(count.get(), personalInPit.get()), CountState::Default);
    EXPECT_EQ(PitStopCountVO::GetState(count.get(), inPit.get()), CountState::InPit);
    // The count cell has no text in this test. Without a flag that says otherwise, that hides it.
    EXPECT_EQ(PitStopCountVO::GetState(count.get(), Line({}).get()), CountState::Hidden);
    EXPECT_EQ(PitStopCountVO::GetState(count.get(), pitOut.get()), CountState::Default);
    EXPECT_EQ(PitStopCountVO::GetState(count.get(), Line({.knockedOut = true}).get()),
              CountState::KnockedOut);
    // A car whose position is not shown gets Default although it is in the pit.
    EXPECT_EQ(PitStopCountVO::GetState(count.get(), Line({.inPit = true, .showPosition = false}).get()),
              CountState::Default);

    // The text is the size of the change and the state carries its direction, so -12 reads "12"
    // with Losing. No value gives no text at all and Unknown, which keeps it apart from a real 0.
    const std::tuple<std::optional<int>, std::optional<std::string_view>, DeltaState> deltas[] = {
        {3, "3", DeltaState::Gaining},
        {-12, "12", DeltaState::Losing},
        {0, "0", DeltaState::NoChange},
        {std::nullopt, std::nullopt, DeltaState::Unknown},
        {45, "45", DeltaState::Gaining}};
    for (auto [delta, text, state] : deltas) {
        EXPECT_EQ(PositionDeltaVO::GetText(delta), text);
        EXPECT_EQ(PositionDeltaVO::GetState(delta), state);
    }

    auto lap = LapCountVO::InstanceOf();
    int raised = 0;
    lap->OnTextChanged.AddListener([&](const std::string&) { ++raised; });
    lap->SetText(std::optional<int>());
    EXPECT_EQ(raised, 0) << "an empty text on a new cell is no change here: none and empty are one state";
    // The second call sets the same count and raises nothing, so the counter stops at 1.
    lap->SetText(12).SetText(12);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(lap->Text(), "12");
}

TEST(CellStates, PositionShowsAPlaceChangeForTwoSecondsOfPlaybackTime) {
    auto line = Line({});
    auto cell = PositionVO::InstanceOf();
    cell->SetPositionLabel(5, 100.0);
    EXPECT_EQ(cell->PositionChange(), 0) << "the first label is no change";
    // From place 5 to place 3 is a change of 2: the old label minus the new one, so a gain is
    // positive.
    cell->SetPositionLabel(3, 101.0);
    EXPECT_EQ(cell->PositionChange(), 2);
    EXPECT_EQ(PositionVO::GetState(cell.get(), line.get(), true), PositionState::PositionsGained);
    // With false as the last argument the gain is not shown, although it is still within its two
    // seconds.
    EXPECT_EQ(PositionVO::GetState(cell.get(), line.get(), false), PositionState::OnTrack);
    // Setting the same label again does not restart the period. It runs from the change at 101, so
    // 103 is exactly two seconds later and 103.1 is past it.
    cell->SetPositionLabel(3, 103.0);
    EXPECT_EQ(PositionVO::GetState(cell.get(), line.get(), true), PositionState::PositionsGained)
        << "bound included";
    cell->SetPositionLabel(3, 103.1);
    EXPECT_EQ(PositionVO::GetState(cell.get(), line.get(), true), PositionState::OnTrack);

    cell->SetPositionLabel(6, 104.0);
    EXPECT_EQ(PositionVO::GetState(cell.get(), line.get(), true), PositionState::PositionsLost);
    cell->SetPositionLabel(4, 50.0); // a seek backwards
    // Time went from 104 back to 50, so going from 6 to 4 is not counted as two places gained.
    EXPECT_EQ(cell->PositionChange(), 0);
    EXPECT_EQ(PositionVO::GetState(cell.get(), line.get(), true), PositionState::OnTrack);

    // A second cell puts the gain from 5 to 4 at 2.0 against the other flags. Retired comes before
    // the gain, and the gain comes before the pit.
    auto gainer = PositionVO::InstanceOf();
    gainer->SetPositionLabel(5, 1.0).SetPositionLabel(4, 2.0);
    EXPECT_EQ(PositionVO::GetState(gainer.get(), Line({.retired = true}).get(), true),
              PositionState::Retired);
    EXPECT_EQ(PositionVO::GetState(gainer.get(), Line({.inPit = true}).get(), true),
              PositionState::PositionsGained);
    // 2.5 seconds after the change the gain is over and the pit state can show.
    gainer->SetPositionLabel(4, 4.5);
    EXPECT_EQ(PositionVO::GetState(gainer.get(), Line({.inPit = true}).get(), true), PositionState::Pit);
    EXPECT_EQ(PositionVO::GetState(gainer.get(), Line({.showPosition = false}).get(), true),
              PositionState::Hidden);
}

TEST(CellStates, MapStatusAndBackground) {
    PositionEntry entry;
    entry.Status = PositionEntry::StatusEnum::Withheld;
    EXPECT_EQ(PositionStatusUtil::GetStatus(entry, Line({}).get()), PositionStatus::Withheld);
    // The flags of the timing line override the status in the entry: knocked out gives Stopped and
    // in pit gives InPit, both over Withheld.
    EXPECT_EQ(PositionStatusUtil::GetStatus(entry, Line({.knockedOut = true}).get()),
              PositionStatus::Stopped);
    EXPECT_EQ(PositionStatusUtil::GetStatus(entry, Line({.inPit = true}).get()), PositionStatus::InPit);
    entry.Status = PositionEntry::StatusEnum::OnTrack;
    // Without a timing line the entry's own status is used.
    EXPECT_EQ(PositionStatusUtil::GetStatus(entry, nullptr), PositionStatus::OnTrack);

    auto z = PositionZVO::GetInstance();
    int moves = 0;
    z->OnPositionChanged.AddListener([&](engine::Vector3) { ++moves; });
    // The step is too small to count as a move from the start position, so no event is raised.
    // Positions are compared with a tolerance.
    z->SetPosition(engine::Vector3(0.000001f, 0, 0));
    EXPECT_EQ(moves, 0);

    auto background = BackgroundVO::InstanceOf();
    background->SetPositionLabel(4);
    // Unlike the position cell, the background counts its first label as a change, from 0 to 4,
    // which gives -4.
    EXPECT_EQ(background->PositionChange(), -4);
    background->SetPositionLabel(2);
    EXPECT_EQ(background->PositionChange(), 2);
    // With both flags set, knocked out wins over the danger zone.
    background->SetDangerZone(true).SetKnockedOut(true);
    EXPECT_EQ(BackgroundVO::GetState(background.get()), BackgroundState::KO);
    EXPECT_EQ(BackgroundVO::GetState(nullptr), BackgroundState::Default);
}

TEST(CellStates, TyreStintAndTelemetry) {
    TimingAppLine::TyreStint soft;
    soft.Compound = "SOFT";
    EXPECT_EQ(StintVO::GetState(&soft, Line({}).get()), TyreState::Default);
    soft.Compound = "UNKNOWN";
    EXPECT_EQ(StintVO::GetState(&soft, Line({}).get()), TyreState::Unknown);
    // The compound is still unknown here, so the knocked-out flag is tested before it.
    EXPECT_EQ(StintVO::GetState(&soft, Line({.knockedOut = true}).get()), TyreState::KnockedOut);
    EXPECT_EQ(StintVO::GetState(nullptr, Line({}).get()), TyreState::Hidden);
    // Both bits are set, and the overall best is tested first.
    soft.LapFlags = TimingValueFlags::OverallFastest | TimingValueFlags::PersonalFastest;
    EXPECT_EQ(StintBestVO::GetState(Line({}).get(), soft), TimeState::OverallBest);

    auto stint = StintVO::InstanceOf();
    std::vector<std::string> lengths, starts;
    stint->OnStintLengthChanged.AddListener([&](const std::string& v) { lengths.push_back(v); });
    stint->OnTyreStartChanged.AddListener([&](const std::string& v) { starts.push_back(v); });
    // Each setter raises its own event and not the other's: the total goes out as the stint length
    // and the start as the tyre start.
    stint->SetTyreTotal("12").SetStintStart("3");
    EXPECT_EQ(lengths, std::vector<std::string>{"12"});
    EXPECT_EQ(starts, std::vector<std::string>{"3"});

    auto hardA = TyreCompoundVO::InstanceOf(), hardB = TyreCompoundVO::InstanceOf();
    // The braces copy the pointers and not the cells, so the loop fills the two cells that are
    // compared below.
    for (auto& cell : {hardA, hardB})
        cell->SetCompound("HARD").SetUsed(true).SetState("HARD");
    EXPECT_TRUE(hardA->Equals(*hardB));
    hardB->SetUsed(false);
    EXPECT_FALSE(hardA->Equals(*hardB));
    int knockedOut = 0;
    hardA->KnockedOutChanged.AddListener([&](bool) { ++knockedOut; });
    // The second call changes nothing, so the event is raised once.
    hardA->SetKnockedOut(true).SetKnockedOut(true);
    EXPECT_EQ(knockedOut, 1);

    auto telemetry = TelemetryVO::GetInstance();
    EXPECT_EQ(telemetry->Gear(), GearName::Neutral);
    EXPECT_EQ(static_cast<int>(telemetry->DrsState()), 10);
    int drs = 0, throttle = 0;
    telemetry->OnDrsStateChanged.AddListener([&](DRSState) { ++drs; });
    telemetry->OnThrottleChanged.AddListener([&](float) { ++throttle; });
    // 10 is the value a new cell starts with, so that call is silent and 12 raises the one event.
    telemetry->SetDrsState(static_cast<DRSState>(10)).SetDrsState(static_cast<DRSState>(12));
    // NaN compares unequal to itself, so the second call cannot be recognised as a repeat.
    telemetry->SetThrottle(NAN).SetThrottle(NAN);
    EXPECT_EQ(drs, 1);
    EXPECT_EQ(throttle, 2) << "a NaN is always a change";
}

TEST(CellStates, TextSettersReuseAndDifferenceCells) {
    auto lap = LapTimeVO::InstanceOf();
    std::vector<std::string> order;
    lap->OnPreviousTextChanged.AddListener([&](const std::string& v) { order.push_back("previous " + v); });
    lap->OnTextChanged.AddListener([&](const std::string& v) { order.push_back("text " + v); });
    // The first text has nothing before it and raises one event. The second raises the previous
    // text before the new one, and the repeat raises none.
    lap->SetText("1:32.001").SetText("1:31.456").SetText("1:31.456");
    EXPECT_EQ(order, (std::vector<std::string>{"text 1:32.001", "previous 1:32.001", "text 1:31.456"}));

    TimeVOPtr gap = GapVO::InstanceOf();
    // GetInstance returns the given cell if it is of the right class and makes a new one
    // otherwise.
    auto lapFromGap = LapTimeVO::GetInstance(gap);
    EXPECT_NE(static_cast<TimeVO*>(lapFromGap.get()), gap.get()) << "a sibling class is never reused";
    EXPECT_EQ(LapTimeVO::GetInstance(lapFromGap), lapFromGap);

    auto diff = LapTimeDiffVO::InstanceOf();
    std::vector<DataOffsetState> offsets;
    int timeStates = 0;
    diff->OnStateChanged.AddListener([&](DataOffsetState s) { offsets.push_back(s); });
    // The difference cell has an event of its own with the same name, which hides the one in
    // TimeVO. The base event has to be named in full, and setting a difference state must not
    // raise it.
    diff->TimeVO::OnStateChanged.AddListener([&](TimeState) { ++timeStates; });
    diff->SetState(DataOffsetState::Faster).SetState(DataOffsetState::Slower);
    EXPECT_EQ(offsets, (std::vector<DataOffsetState>{DataOffsetState::Faster, DataOffsetState::Slower}));
    EXPECT_EQ(timeStates, 0);
    TimeVOPtr asTime = diff;
    // Reuse also stops between two difference classes: a lap difference is not handed out as an
    // interval difference.
    EXPECT_NE(static_cast<TimeVO*>(IntervalDiffVO::GetInstance(asTime).get()), asTime.get());

    auto combined = SectorTimeVOCombined::InstanceOf();
    int sectorEvents = 0;
    combined->OnSectorChanged.AddListener([&](const TimeVOPtr&, SectorType s) {
        ++sectorEvents;
        EXPECT_EQ(s, SectorType::Sector2);
    });
    TimeVOPtr sector = SectorTimeVO::InstanceOf();
    // Storing the same sector cell twice is one change, and the event names the sector it belongs
    // to.
    combined->SetSector2(sector).SetSector2(sector);
    EXPECT_EQ(sectorEvents, 1);

    auto ageA = TyreAgeVO::InstanceOf(), ageB = TyreAgeVO::InstanceOf();
    ageA->SetText("7");
    ageB->SetText("7");
    ageA->SetState(CountState::Default);
    ageB->SetState(CountState::Default);
    EXPECT_TRUE(ageA->Equals(*ageB));
    // The texts stay equal, so the state alone makes the two cells differ.
    ageB->SetState(CountState::Hidden);
    EXPECT_FALSE(ageA->Equals(*ageB));
}
