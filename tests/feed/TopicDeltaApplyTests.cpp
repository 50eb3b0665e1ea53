/*
 * Applies JSON deltas to topic objects with JsonDiff::ApplyDiff and checks what changes and what
 * stays. A delta names just the parts that change, and an object with numeric keys addresses list
 * elements by index. Existing objects are patched in place, while missing lines, slots and list
 * elements are created on the way down. The typed tests at the end run one empty delta against
 * each of the state classes.
 */
#include "feed/library/JsonDiff.h"
#include "feed/topics/AudioStreams.h"
#include "feed/topics/CarData.h"
#include "feed/topics/ChampionshipPoints.h"
#include "feed/topics/ContentStreams.h"
#include "feed/topics/CurrentTyres.h"
#include "feed/topics/DriverList.h"
#include "feed/topics/DriverPracticePage.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/DriverRacePage.h"
#include "feed/topics/ExtrapolatedClock.h"
#include "feed/topics/Heartbeat.h"
#include "feed/topics/LapCount.h"
#include "feed/topics/LapSeries.h"
#include "feed/topics/PitLaneTimeCollection.h"
#include "feed/topics/PositionSeries.h"
#include "feed/topics/RaceControlMessages.h"
#include "feed/topics/SessionDataSeries.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/SessionStatus.h"
#include "feed/topics/TeamRadio.h"
#include "feed/topics/TimingAppData.h"
#include "feed/topics/TimingStats.h"
#include "feed/topics/TopicDiffs.h"
#include "feed/topics/TrackStatus.h"
#include "feed/topics/TyreStintSeries.h"
#include "feed/topics/WeatherData.h"
#include "feed/topics/WeatherDataSeries.h"

#include <gtest/gtest.h>

namespace {

using namespace StreamFeeds;
using StreamLibrary::JsonDiff;

TEST(TopicDeltaApply, SectorValueOfANewRaceLineIsPatchedInPlace) {
    DriverRaceLine line;
    // Holding the pointer from before the delta shows that the same object is patched, so whoever
    // keeps a sector sees its new value.
    auto sector = line.Sectors[2];
    JsonDiff::ApplyDiff(R"({"Sectors":{"2":{"Value":"25.012"}}})", line, false);
    ASSERT_EQ(line.Sectors.size(), 3u);
    EXPECT_EQ(line.Sectors[2], sector);
    EXPECT_EQ(sector->Value, "25.012");
    EXPECT_TRUE(line.Sectors[1]->Value.empty());
}

TEST(TopicDeltaApply, NewPageLinesAreCreatedAsThePagesLineClass) {
    DriverRacePage page;
    JsonDiff::ApplyDiff(R"({"Lines":{"44":{"GapToLeader":"+1.2","Sectors":{"1":{"Value":"31.204"}}}}})", page,
                        false);
    const auto* line = page.Lines.FindDerived("44");
    ASSERT_NE(line, nullptr);
    // Looked up through the base view, the new line must still be a DriverRaceLine, or its derived
    // fields would have had nowhere to go.
    ASSERT_NE(dynamic_cast<const DriverRaceLine*>(page.GetLines().Find("44")->get()), nullptr);
    EXPECT_EQ(line->GapToLeader, "+1.2");
    ASSERT_EQ(line->Sectors.size(), 3u);
    EXPECT_EQ(line->Sectors[1]->Value, "31.204");
    EXPECT_NE(line->Sectors[0], nullptr); // construction ran before the JSON filled the line
    EXPECT_NE(line->IntervalToPositionAhead, nullptr);
}

TEST(TopicDeltaApply, QualifyingStatKeyHasALowerCaseTo) {
    DriverQualifyingPage page;
    // Both spellings are sent with different values, so the result tells which key was read. Here
    // "+0.104" under the lower case "to" wins, and "+9.999" is ignored because keys are matched by
    // exact case.
    JsonDiff::ApplyDiff(R"({"Lines":{"1":{"Stats":{"0":{"TimeDifftoPositionAhead":"+0.104",
                           "TimeDiffToPositionAhead":"+9.999","TimeDiffToFastest":"+0.300"}}}}})",
                        page, false);
    const auto* line = page.Lines.FindDerived("1");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->Stats.size(), 3u);
    EXPECT_EQ(line->Stats[0]->TimeDifftoPositionAhead, "+0.104");
    EXPECT_EQ(line->Stats[0]->TimeDiffToFastest, "+0.300");

    // The practice line uses the other spelling, so the two classes must not be made alike.
    DriverPracticePage practice;
    JsonDiff::ApplyDiff(
        R"({"Lines":{"1":{"TimeDiffToPositionAhead":"+0.5","TimeDifftoPositionAhead":"+9"}}})", practice,
        false);
    EXPECT_EQ(practice.Lines.FindDerived("1")->TimeDiffToPositionAhead, "+0.5");
}

TEST(TopicDeltaApply, StatusEventWithOnlyASessionStatusLeavesTrackStatusNone) {
    SessionDataSeries series;
    // The event carries no TrackStatus key, and the optional has to stay empty instead of taking
    // the first enum value.
    JsonDiff::ApplyDiff(R"({"StatusSeries":[{"Utc":"2023-07-09T13:02:11.512Z","SessionStatus":"Started"}]})",
                        series, true);
    ASSERT_EQ(series.StatusSeries.size(), 1u);
    const auto& event = *series.StatusSeries[0];
    EXPECT_EQ(event.SessionStatus, SessionStatus::StatusEnum::Started);
    EXPECT_FALSE(event.TrackStatus.has_value());
}

TEST(TopicDeltaApply, BestSectorSlotIsCreatedWhenFirstRanked) {
    TimingStats stats;
    // The delta addresses slot 1, which is null in a new entry, so the object is created before
    // its fields are filled. Slots 0 and 2 are not named, and the check on slot 0 shows that it
    // stays null.
    JsonDiff::ApplyDiff(R"({"Lines":{"16":{"BestSectors":{"1":{"Position":2,"Value":"31.100"}}}}})", stats,
                        false);
    const auto* entry = stats.Lines.Find("16");
    ASSERT_NE(entry, nullptr);
    const auto& sectors = (*entry)->BestSectors;
    ASSERT_EQ(sectors.size(), 3u);
    EXPECT_EQ(sectors[0], nullptr);
    ASSERT_NE(sectors[1], nullptr);
    EXPECT_EQ(sectors[1]->Position, 2);
    EXPECT_NE((*entry)->PersonalBestLapTime, nullptr);
}

TEST(TopicDeltaApply, WeatherIsAMapOfTexts) {
    WeatherData weather;
    // Three keys arrive but two entries result: "_kf" is not stored as a weather value.
    JsonDiff::ApplyDiff(R"({"AirTemp":"24.1","Rainfall":"0","_kf":true})", weather, true);
    EXPECT_EQ(weather.size(), 2u);
    EXPECT_EQ(*weather.Find("AirTemp"), "24.1");
    // A key that is not named keeps its text, so Rainfall is still "0" after this delta.
    JsonDiff::ApplyDiff(R"({"AirTemp":"24.3"})", weather, false);
    EXPECT_EQ(*weather.Find("AirTemp"), "24.3");
    EXPECT_EQ(*weather.Find("Rainfall"), "0");
}

TEST(TopicDeltaApply, FlagSetsArriveAsNumbersThatNameNoSingleMember) {
    TimingAppData app;
    // 3 is 1 + 2, two flags at once, so the number must be taken as it is and not looked up as one
    // member.
    JsonDiff::ApplyDiff(R"({"Lines":{"4":{"Stints":[{"Compound":"SOFT","LapFlags":3}]}}})", app, false);
    const auto& stints = (*app.Lines.Find("4"))->Stints;
    ASSERT_EQ(stints.size(), 1u);
    EXPECT_EQ(stints[0]->LapFlags, TimingValueFlags::PersonalFastest | TimingValueFlags::OverallFastest);

    DriverRaceLine line;
    // Segments starts empty, so index 1 makes the list grow to two elements. The status 2049 is
    // 2048 + 1, Calculated together with PersonalFastest.
    JsonDiff::ApplyDiff(R"({"Sectors":{"0":{"Segments":{"1":{"Status":2049}}}}})", line, false);
    ASSERT_EQ(line.Sectors[0]->Segments.size(), 2u);
    EXPECT_EQ(line.Sectors[0]->Segments[1]->Status,
              TimingValueFlags::Calculated | TimingValueFlags::PersonalFastest);
}

// Every state class, subscribed or only modelled, takes deltas; a delta naming nothing changes nothing.
template <class T> class TopicDeltaApplyEveryState : public testing::Test {};
using States =
    testing::Types<Heartbeat, AudioStreams, DriverList, ExtrapolatedClock, RaceControlMessages, SessionInfo,
                   SessionStatus, TeamRadio, TimingAppData, TimingStats, TrackStatus, WeatherData,
                   PositionSeries, CarData, ContentStreams, SessionDataSeries, DriverPracticePage,
                   DriverQualifyingPage, DriverRacePage, LapCount, ChampionshipPoints, CurrentTyres,
                   LapSeries, PitLaneTimeCollection, TyreStintSeries, WeatherDataSeries>;
// A new state class belongs in the list above; it must be default constructible and accepted by
// ApplyDiff, or this test does not compile.
TYPED_TEST_SUITE(TopicDeltaApplyEveryState, States);

TYPED_TEST(TopicDeltaApplyEveryState, AcceptsAnEmptyDelta) {
    TypeParam state;
    EXPECT_NO_THROW(JsonDiff::ApplyDiff("{}", state, false));
}

} // namespace
