/*
 * Checks what the topic classes contain straight after construction, before any data is applied.
 * Some members must exist from the start, such as a race line's sectors, while others, such as the
 * best sector slots, begin as null. The page tests then show that a page's own Lines and the line
 * map of its base class are one object that holds lines of the page's class.
 */
#include "feed/topics/ChampionshipPoints.h"
#include "feed/topics/DriverPracticePage.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/DriverRacePage.h"
#include "feed/topics/LapSeries.h"
#include "feed/topics/TimingStats.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace {

using namespace StreamFeeds;

TEST(TopicConstruction, NewRaceLineHasThreeEmptySectorsAndItsCreatedObjects) {
    DriverRaceLine line;
    ASSERT_EQ(line.Sectors.size(), 3u);
    for (const auto& sector : line.Sectors) {
        ASSERT_NE(sector, nullptr);
        EXPECT_TRUE(sector->Value.empty());
        EXPECT_TRUE(sector->Segments.empty());
    }
    // Each slot has its own object; a shared one would let a change to one sector show in the
    // others.
    EXPECT_NE(line.Sectors[0], line.Sectors[1]);
    EXPECT_TRUE(line.Speeds.empty());
    EXPECT_NE(line.BestLapTime, nullptr);
    EXPECT_NE(line.LastLapTime, nullptr);
    EXPECT_NE(line.IntervalToPositionAhead, nullptr);
    EXPECT_FALSE(line.NumberOfLaps.has_value());
}

TEST(TopicConstruction, QualifyingArraysAreCreatedOnePerPart) {
    DriverQualifyingPage page;
    EXPECT_EQ(DriverQualifyingPage::NumberOfSessions, 3u);
    ASSERT_EQ(page.NoEntries.size(), 3u);
    for (int entries : page.NoEntries)
        EXPECT_EQ(entries, 0);

    DriverQualifyingLine line;
    ASSERT_EQ(line.Stats.size(), 3u);
    ASSERT_EQ(line.BestLapTimes.size(), 3u);
    for (std::size_t part = 0; part < 3; ++part) {
        EXPECT_NE(line.Stats[part], nullptr);
        EXPECT_NE(line.BestLapTimes[part], nullptr);
    }
    EXPECT_EQ(line.Sectors.size(), 3u);
}

TEST(TopicConstruction, TimingStatsLineHasEmptySectorSlotsAndAPersonalBest) {
    TimingStats stats;
    EXPECT_TRUE(stats.Lines.empty());

    TimingStats::LineEntry entry;
    EXPECT_NE(entry.PersonalBestLapTime, nullptr);
    ASSERT_EQ(entry.BestSectors.size(), 3u);
    // Unlike the sectors of a race line, these slots exist but hold null, so code that reads them
    // must check first.
    for (const auto& slot : entry.BestSectors)
        EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(entry.BestSpeeds.empty());
}

TEST(TopicConstruction, MapsOfOtherTopicsStartEmpty) {
    ChampionshipPoints points;
    EXPECT_TRUE(points.Drivers.empty());
    EXPECT_TRUE(points.Teams.empty());
    LapSeries::DriverLapPosition lapPosition;
    EXPECT_TRUE(lapPosition.LapPosition.empty());
}

// The base page's view and the page's own Lines are one map, and new lines are of the page's class.
template <class Page, class Line> void ExpectPageSharesItsLines() {
    Page page;
    DriverPage& base = page;
    // Indexing with an absent key creates the line, and the next check shows that it has the
    // derived class and not just the base.
    auto& created = page.Lines["44"];
    EXPECT_NE(dynamic_cast<Line*>(created.get()), nullptr);
    EXPECT_EQ(base.GetLines().Find("44"), page.Lines.Find("44"));
    // Comparing addresses proves there is one map; a copy with equal content would pass the lookup
    // above but fail here.
    EXPECT_EQ(&base.GetLines(), static_cast<DriverPage::LineMap*>(&page.Lines));
    EXPECT_NE(page.Lines.FindDerived("44"), nullptr);
}

TEST(TopicConstruction, EachPageExposesItsDerivedLinesThroughTheBaseView) {
    ExpectPageSharesItsLines<DriverRacePage, DriverRaceLine>();
    ExpectPageSharesItsLines<DriverQualifyingPage, DriverQualifyingLine>();
    ExpectPageSharesItsLines<DriverPracticePage, DriverPracticeLine>();
}

TEST(TopicConstruction, StoringALineOfAnotherClassInAPageFails) {
    DriverRacePage page;
    std::shared_ptr<DriverLine> practice = std::make_shared<DriverPracticeLine>();
    // Set accepts a pointer to the base class, so a wrong line class shows up at run time, as
    // std::bad_cast. The key must stay absent afterwards, which means a failed Set leaves no empty
    // entry behind.
    EXPECT_THROW(page.Lines.Set("1", practice), std::bad_cast);
    EXPECT_FALSE(page.Lines.Contains("1"));
}

} // namespace
