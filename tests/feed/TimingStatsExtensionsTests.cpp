/*
 * Checks the helpers that read best sectors, best speeds and ranks from timing statistics. They
 * take plain pointers and answer a missing entry, slot or name with a null pointer, an empty text
 * or false, so callers need no checks of their own for these cases.
 */
#include "feed/topics/TimingStatsLineEntryExtensions.h"
#include "feed/topics/TimingStatsPositionEntryExtensions.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace StreamFeeds;

TEST(TimingStatsExtensions, BestSectorLookupsAnswerNoneForEmptySlotsAndOutOfRange) {
    TimingStats::LineEntry entry;
    // Just the middle slot is filled; the others stay null as constructed.
    entry.BestSectors[1] = std::make_shared<TimingStats::PositionEntry>();
    entry.BestSectors[1]->Value = "31.204";

    EXPECT_EQ(TimingStatsLineEntryExtensions::GetBestSector(&entry, 1), entry.BestSectors[1]);
    EXPECT_EQ(TimingStatsLineEntryExtensions::GetBestSectorValue(&entry, 1), "31.204");
    // Index 0 is an empty slot, 3 is one past the last of the three, and -1 lies below the range.
    // The value lookup turns each of them into an empty text.
    for (int index : {0, 3, -1}) {
        EXPECT_EQ(TimingStatsLineEntryExtensions::GetBestSector(&entry, index), nullptr) << index;
        EXPECT_EQ(TimingStatsLineEntryExtensions::GetBestSectorValue(&entry, index), "") << index;
    }
    EXPECT_EQ(TimingStatsLineEntryExtensions::GetBestSectorValue(nullptr, 1), "");
}

TEST(TimingStatsExtensions, BestSpeedIsFoundByTrapName) {
    TimingStats::LineEntry entry;
    auto trap = std::make_shared<TimingStats::PositionEntry>();
    entry.BestSpeeds.Set("FL", trap);
    EXPECT_EQ(TimingStatsLineEntryExtensions::GetSectorBestSpeed(&entry, "FL"), trap);
    // A name that was not set, an empty name and a null entry all give null.
    EXPECT_EQ(TimingStatsLineEntryExtensions::GetSectorBestSpeed(&entry, "ST"), nullptr);
    EXPECT_EQ(TimingStatsLineEntryExtensions::GetSectorBestSpeed(&entry, ""), nullptr);
    EXPECT_EQ(TimingStatsLineEntryExtensions::GetSectorBestSpeed(nullptr, "FL"), nullptr);
}

TEST(TimingStatsExtensions, RankOneIsOverallFastestAndHigherRanksPersonalFastest) {
    struct Case {
        std::optional<int32_t> position;
        bool overall;
        bool personal;
    };
    // Rank 1 is overall but not personal, so the two answers exclude each other; 2 and 17 are
    // personal. Rank 0 and a missing rank count as neither, so a test for "not 1" would be wrong.
    for (auto [position, overall, personal] :
         {Case{1, true, false}, Case{2, false, true}, Case{17, false, true}, Case{0, false, false},
          Case{std::nullopt, false, false}}) {
        TimingStats::PositionEntry entry;
        entry.Position = position;
        EXPECT_EQ(TimingStatsPositionEntryExtensions::IsOverallFastest(&entry), overall)
            << position.value_or(-1);
        EXPECT_EQ(TimingStatsPositionEntryExtensions::IsPersonalFastest(&entry), personal)
            << position.value_or(-1);
    }
    EXPECT_FALSE(TimingStatsPositionEntryExtensions::IsOverallFastest(nullptr));
}

} // namespace
