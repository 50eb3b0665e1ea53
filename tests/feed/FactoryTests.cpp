/*
 * Pins down the factory's tables and the stores built from them. The tables are checked in both
 * directions, from a session type to its ordered topic names and from a state class back to its
 * topic name. The last test goes the whole way: it creates a store by topic and class, reads one
 * compressed line into it and looks at the typed state through a window.
 */
#include "FeedHandlerTestSupport.h"
#include "feed/handler/FeedHandler.h"
#include "feed/handler/FeedHandlerFactory.h"
#include "feed/topics/CarData.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/LapCount.h"
#include "feed/topics/PositionSeries.h"

#include <gtest/gtest.h>

namespace {

using FeedHandler::FeedHandlerFactory;

std::vector<std::string> Names(const std::vector<FeedHandler::FeedMapping>& mappings) {
    std::vector<std::string> names;
    for (const auto& mapping : mappings)
        names.push_back(mapping.Name);
    return names;
}

TEST(FactoryTables, EverySessionTypeHasTheCommonTopicsThenItsOwn) {
    const std::vector<std::string> common = {
        "Heartbeat",           "AudioStreams", "DriverList",     "ExtrapolatedClock",
        "RaceControlMessages", "SessionInfo",  "SessionStatus",  "TeamRadio",
        "TimingAppData",       "TimingStats",  "TrackStatus",    "WeatherData",
        "Position.z",          "CarData.z",    "ContentStreams", "SessionData"};
    // The vectors are compared whole, so a topic that is added, dropped or moved in the factory
    // fails here until this list is changed with it.
    EXPECT_EQ(Names(FeedHandlerFactory::CommonSessionFeedMappings()), common);
    struct Case {
        const char* sessionType;
        std::vector<std::string> own;
    } cases[] = {
        {"Practice", {"TimingData"}},
        {"Qualifying", {"TimingData"}},
        {"Race", {"TimingData", "LapCount", "ChampionshipPrediction"}},
    };
    for (const auto& c : cases) {
        auto expected = common;
        // The session's own topics follow the 16 common ones, so Race expects 19 names ending in
        // ChampionshipPrediction.
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        EXPECT_EQ(Names(FeedHandlerFactory::GetFeedTypes(c.sessionType)), expected) << c.sessionType;
    }
    // The session type is matched with its case: "Race" is known and "race" is not.
    EXPECT_THROW(FeedHandlerFactory::GetFeedTypes("race"), std::out_of_range);
}

TEST(FactoryTables, FeedNameByStateClassAndSessionType) {
    EXPECT_EQ(FeedHandlerFactory::GetFeedName<StreamFeeds::DriverQualifyingPage>("Qualifying"), "TimingData");
    EXPECT_EQ(FeedHandlerFactory::GetFeedName<StreamFeeds::PositionSeries>("Race"), "Position.z");
    // A class is found only under a session type that maps it: LapCount belongs to Race, so asking
    // for it under Practice throws.
    EXPECT_THROW(FeedHandlerFactory::GetFeedName<StreamFeeds::LapCount>("Practice"), std::out_of_range);
    EXPECT_THROW(FeedHandlerFactory::GetFeedName<StreamFeeds::DriverQualifyingPage>("Race"),
                 std::out_of_range);
}

TEST(FactoryCreate, StoreOfTheMappedClassRebuildsItsState) {
    auto handler = FeedHandlerFactory::CreateFeedHandler("CarData.z", typeid(StreamFeeds::CarData));
    // The factory returns a handler that is not typed by its state. The cast succeeds only if the
    // store was really built for CarData, and the typed window below needs it.
    auto typed = std::dynamic_pointer_cast<FeedHandler::FeedHandler<StreamFeeds::CarData>>(handler);
    ASSERT_TRUE(typed);
    EXPECT_EQ(handler->FeedName(), "CarData.z");
    const char* frame =
        R"({"Entries":[{"Utc":"2023-07-09T14:03:12.345Z","Cars":{"1":{"Channels":{"0":11000,"2":301}}}}]})";
    handler->Read("00:00:01" + FeedTest::Compressed(frame));
    auto window = typed->GetTypedWindow();
    ASSERT_TRUE(window->Seek(0));
    ASSERT_EQ(window->State()->Entries.size(), 1u);
    EXPECT_EQ(*window->State()->Entries[0]->Cars.Find("1")->get()->Channels.Find("2"), 301);
    EXPECT_THROW(FeedHandlerFactory::CreateFeedHandler("X", typeid(int)), std::invalid_argument);
}

} // namespace
