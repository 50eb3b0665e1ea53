/*
 * Checks the helpers that answer questions about one driver's timing line: how far its sectors are
 * filled, which have expired, whether the lap is finished, and what a lookup by index or trap name
 * finds. The sector rules run from one table: MakeLine turns a row's values into a line, and that
 * line goes through three helpers. The remaining tests cover a null line, lookups that find
 * nothing and the knocked-out flag.
 */
#include "feed/topics/DriverLineExtensions.h"
#include "feed/topics/DriverPracticeLine.h"
#include "feed/topics/DriverQualifyingLine.h"
#include "feed/topics/DriverRaceLine.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace StreamFeeds;

// Sector values of a line; nullopt stands for a sector slot that is none.
DriverRaceLine MakeLine(const std::vector<std::optional<std::string>>& values) {
    DriverRaceLine line;
    line.Sectors = StreamLibrary::Array<std::shared_ptr<DriverLineSector>>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Skipping leaves the slot without a sector object, a different input from a sector whose
        // Value is empty.
        if (!values[i]) continue;
        line.Sectors[i] = std::make_shared<DriverLineSector>();
        line.Sectors[i]->Value = *values[i];
    }
    return line;
}

struct SectorCase {
    const char* name;
    std::vector<std::optional<std::string>> values;
    // Index of the last sector before the first gap, or -1 when sector 0 has no value. With no gap
    // it is the sector count, so three filled sectors give 3, not 2.
    int lastSectorIndex;
    std::vector<bool> expired; // for sectors 0, 1, 2
    // Kept as its own column since it does not follow from the index: MiddleNone expects index 0
    // with a finished lap, FourFilled index 4 without one.
    bool finishedLap;
};

class DriverLineSectors : public testing::TestWithParam<SectorCase> {};

TEST_P(DriverLineSectors, LastSectorIndexDecidesExpiryAndFinishedLap) {
    const auto& c = GetParam();
    auto line = MakeLine(c.values);
    EXPECT_EQ(DriverLineExtensions::GetLastSectorIndex(&line), c.lastSectorIndex);
    // In each row a sector is expired when its number is below the last index: index 1 expires
    // sector 0 alone, index 3 expires all three.
    for (int sector = 0; sector < 3; ++sector)
        EXPECT_EQ(DriverLineExtensions::SectorExpired(&line, sector), c.expired[sector])
            << "sector " << sector;
    EXPECT_EQ(DriverLineExtensions::FinishedLap(&line), c.finishedLap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverLineSectors,
    testing::Values(SectorCase{"TwoOfThree", {"28.1", "31.2", ""}, 1, {true, false, false}, false},
                    SectorCase{"AllThree", {"28.1", "31.2", "25.0"}, 3, {true, true, true}, true},
                    SectorCase{"FirstEmpty", {"", "31.2", "25.0"}, -1, {false, false, false}, false},
                    SectorCase{"MiddleNone", {"28.1", std::nullopt, "25.0"}, 0, {false, false, false}, true},
                    SectorCase{"NoSectors", {}, -1, {false, false, false}, false},
                    SectorCase{"FourFilled", {"1", "2", "3", "4"}, 4, {true, true, true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriverLineExtensions, NoLineHasNoSectorsAndIsNotKnockedOut) {
    EXPECT_EQ(DriverLineExtensions::GetLastSectorIndex(nullptr), -1);
    EXPECT_FALSE(DriverLineExtensions::FinishedLap(nullptr));
    EXPECT_EQ(DriverLineExtensions::GetSector(nullptr, 0), nullptr);
    EXPECT_EQ(DriverLineExtensions::GetSectorSpeed(nullptr, "ST"), nullptr);
    EXPECT_FALSE(DriverLineExtensions::GetIsKnockedOut(nullptr));
}

TEST(DriverLineExtensions, GetSectorAnswersNoneOutOfRange) {
    DriverRaceLine line;
    EXPECT_EQ(DriverLineExtensions::GetSector(&line, 2), line.Sectors[2]);
    EXPECT_EQ(DriverLineExtensions::GetSector(&line, 3), nullptr);
    EXPECT_EQ(DriverLineExtensions::GetSector(&line, -1), nullptr);
}

TEST(DriverLineExtensions, GetSectorSpeedFindsTheTrapByName) {
    DriverRaceLine line;
    // The shared pointers are compared, so the lookup must return this very object and not an
    // equal copy.
    auto trap = std::make_shared<DriverLineStat>();
    line.Speeds.Set("ST", trap);
    EXPECT_EQ(DriverLineExtensions::GetSectorSpeed(&line, "ST"), trap);
    EXPECT_EQ(DriverLineExtensions::GetSectorSpeed(&line, "I1"), nullptr);
    EXPECT_EQ(DriverLineExtensions::GetSectorSpeed(&line, ""), nullptr);
}

TEST(DriverLineExtensions, OnlyQualifyingLinesCanBeKnockedOut) {
    DriverQualifyingLine qualifying;
    EXPECT_FALSE(DriverLineExtensions::GetIsKnockedOut(&qualifying));
    qualifying.KnockedOut = true;
    EXPECT_TRUE(DriverLineExtensions::GetIsKnockedOut(&qualifying));
    DriverPracticeLine practice;
    EXPECT_FALSE(DriverLineExtensions::GetIsKnockedOut(&practice));
}

} // namespace
