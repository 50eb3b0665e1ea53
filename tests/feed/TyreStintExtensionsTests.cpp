/*
 * Checks the helpers that turn a tyre stint into lap texts, a used flag and a record status.
 * Missing laps give empty texts, and a null stint gives an empty text, false or None.
 */
#include "feed/topics/TyreStintExtensions.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace StreamFeeds;

struct StintCase {
    std::optional<int32_t> startLaps;
    std::optional<int32_t> totalLaps;
    const char* start;
    const char* total;
    const char* inStint;
    bool used;
};

TEST(TyreStintExtensions, LapTextsNeedTheLapsTheyAreMadeOf) {
    // The laps in a stint are total minus start, so 3 and 12 give "9", and both must be present.
    // 20 and 4 give "-16": the result is not held at zero. Used depends on the start laps alone,
    // and 0 or a missing value means unused.
    const StintCase cases[] = {
        {3, 12, "3", "12", "9", true},           {0, 12, "0", "12", "12", false},
        {std::nullopt, 12, "", "12", "", false}, {3, std::nullopt, "3", "", "", true},
        {5, 150, "5", "150", "145", true}, // beyond the table of small numbers
        {20, 4, "20", "4", "-16", true},
    };
    for (const auto& c : cases) {
        TyreStint stint;
        stint.StartLaps = c.startLaps;
        stint.TotalLaps = c.totalLaps;
        EXPECT_EQ(TyreStintExtensions::GetStartLaps(&stint), c.start);
        EXPECT_EQ(TyreStintExtensions::GetTotalLaps(&stint), c.total);
        EXPECT_EQ(TyreStintExtensions::GetLapsInStint(&stint), c.inStint) << c.start << "/" << c.total;
        EXPECT_EQ(TyreStintExtensions::IsUsed(&stint), c.used);
    }
    EXPECT_EQ(TyreStintExtensions::GetLapsInStint(nullptr), "");
    EXPECT_FALSE(TyreStintExtensions::IsUsed(nullptr));
}

TEST(TyreStintExtensions, OverallBestWinsOverPersonalBest) {
    struct Case {
        TimingValueFlags flags;
        RecordStatus expected;
    };
    // With both fastest flags set the overall one decides. InPit and OutLap are set bits too, so a
    // test for "not zero" would wrongly report a record.
    for (auto [flags, expected] :
         {Case{TimingValueFlags::None, RecordStatus::None},
          Case{TimingValueFlags::PersonalFastest, RecordStatus::PersonalBest},
          Case{TimingValueFlags::OverallFastest, RecordStatus::OverallBest},
          Case{TimingValueFlags::OverallFastest | TimingValueFlags::PersonalFastest,
               RecordStatus::OverallBest},
          Case{TimingValueFlags::InPit | TimingValueFlags::OutLap, RecordStatus::None}}) {
        TimingAppLine::TyreStint stint;
        stint.LapFlags = flags;
        EXPECT_EQ(TyreStintExtensions::GetRecordStatus(&stint), expected) << static_cast<int>(flags);
    }
    EXPECT_EQ(TyreStintExtensions::GetRecordStatus(nullptr), RecordStatus::None);
}

} // namespace
