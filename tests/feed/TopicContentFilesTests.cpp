/*
 * Reads whole JSON documents into topic objects with Deserialize and checks the fields that come
 * out. The samples cover enums given by name, nested objects, lists, dates and time spans, and
 * keys that are left out.
 */
#include "engine/json/JsonMapping.h"
#include "feed/topics/ArchiveStatus.h"
#include "feed/topics/Season.h"
#include "feed/topics/Seasons.h"
#include "feed/topics/SessionInfo.h"
#include "feed/topics/StreamingStatus.h"

#include <gtest/gtest.h>

namespace {

using namespace StreamFeeds;
using engine::json::Deserialize;

TEST(TopicContentFiles, StatusFilesReadTheirStatusByName) {
    EXPECT_EQ(Deserialize<StreamingStatus>(R"({"Status":"Available"})").Status,
              StreamingStatus::StatusEnum::Available);
    EXPECT_EQ(Deserialize<StreamingStatus>(R"({"Status":"Offline"})").Status,
              StreamingStatus::StatusEnum::Offline);
    EXPECT_EQ(Deserialize<ArchiveStatus>(R"({"Status":"Complete"})").Status,
              ArchiveStatus::StatusEnum::Complete);
    // Without the key the field keeps its default, so an empty document reads as Unknown and not
    // as an error.
    EXPECT_EQ(Deserialize<ArchiveStatus>(R"({})").Status, ArchiveStatus::StatusEnum::Unknown);
}

TEST(TopicContentFiles, SessionInfoFileFillsSessionAndMeeting) {
    auto info = Deserialize<SessionInfo>(R"({
        "Meeting":{"Key":1210,"Name":"Harbour Grand Prix","OfficialName":"Harbour Grand Prix 2023",
                   "Location":"Porto Vell","Country":{"Key":7,"Code":"HBR","Name":"Harbouria"},
                   "Circuit":{"Key":55,"ShortName":"Porto Vell"}},
        "Key":9140,"Type":"Race","Name":"Race","StartDate":"2023-07-09T15:00:00","EndDate":"2023-07-09T17:00:00",
        "GmtOffset":"02:00:00","Path":"2023/2023-07-09_Harbour_Grand_Prix/2023-07-09_Race/","_kf":true})");
    EXPECT_EQ(info.Key, 9140);
    EXPECT_EQ(info.Type, "Race");
    // The document has no Number, so the optional stays empty; a 0 would look like a real number.
    EXPECT_FALSE(info.Number.has_value());
    ASSERT_TRUE(info.StartDate.has_value());
    // The hour comes out as written in the text, 15, and is not shifted by the GmtOffset of two
    // hours.
    EXPECT_EQ(info.StartDate->Hour(), 15);
    EXPECT_EQ(info.GmtOffset, engine::TimeSpan::FromHours(2));
    // Meeting, Country and Circuit are pointers, so each is asserted before it is followed;
    // otherwise a failed read would crash the test run instead of failing this test.
    ASSERT_NE(info.Meeting, nullptr);
    ASSERT_NE(info.Meeting->Country, nullptr);
    EXPECT_EQ(info.Meeting->Country->Code, "HBR");
    ASSERT_NE(info.Meeting->Circuit, nullptr);
    EXPECT_EQ(info.Meeting->Circuit->ShortName, "Porto Vell");
}

TEST(TopicContentFiles, SeasonIndexReadsYearsMeetingsAndSessions) {
    auto seasons =
        Deserialize<Seasons>(R"({"Years":[{"Year":2023,"Path":"2023/"},{"Year":2024,"Path":"2024/"}]})");
    // The size is asserted first because the next line indexes the second year.
    ASSERT_EQ(seasons.Years.size(), 2u);
    EXPECT_EQ(seasons.Years[1]->Path, "2024/");

    // The lists nest, a season holding meetings and a meeting holding sessions. Number occurs on
    // both levels, 9 for the meeting and 1 for its session, so a mix-up of the levels would show.
    auto season = Deserialize<Season>(R"({"Year":2023,"Meetings":[{"Key":1,"Code":"HBR","Number":9,
        "OfficialName":"Harbour Grand Prix 2023","Country":{"Name":"Harbouria"},"Circuit":{"ShortName":"Porto Vell"},
        "Sessions":[{"Key":2,"Type":"Practice","Number":1,"Name":"Practice 1","Path":"2023/p1/"}]}]})");
    ASSERT_EQ(season.Meetings.size(), 1u);
    const auto& meeting = *season.Meetings[0];
    EXPECT_EQ(meeting.Number, 9);
    EXPECT_EQ(meeting.Circuit->ShortName, "Porto Vell");
    ASSERT_EQ(meeting.Sessions.size(), 1u);
    EXPECT_EQ(meeting.Sessions[0]->Number, 1);
    EXPECT_EQ(meeting.Sessions[0]->Path, "2023/p1/");
}

} // namespace
