/*
 * Checks the helper functions that derive values from session topics: the remaining time of a
 * clock, the type and UTC dates of a session, and the status named by a text. Each test fills a
 * topic object by hand and calls the static helper with its address, and null pointers have to
 * give a neutral default. The status tests also capture the log, since only an unknown text may
 * write to it.
 */
#include "engine/core/Log.h"
#include "feed/topics/ExtrapolatedClockExtensions.h"
#include "feed/topics/SessionInfoExtensions.h"
#include "feed/topics/SessionStatusExtensions.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace StreamFeeds;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

using testsupport::LogCapture;

// Marked as UTC, unlike the local session dates further down, which are built without a kind.
DateTime At(int hour, int minute) {
    return DateTime(2023, 7, 9, hour, minute, 0, 0, DateTimeKind::Utc);
}

TEST(ExtrapolatedClockExtensions, RunningClockCountsDownFromUtcAndGoesNegative) {
    ExtrapolatedClock clock;
    clock.Utc = At(10, 0);
    clock.Remaining = TimeSpan::FromMinutes(30);
    clock.Extrapolating = true;
    // Forty minutes after the clock's Utc, 30 minutes remaining have become minus 10; the result
    // is not cut off at zero. Counting from the 9:00 argument instead would give minus 70.
    EXPECT_EQ(ExtrapolatedClockExtensions::GetRemaining(&clock, At(9, 0), At(10, 40)),
              -TimeSpan::FromMinutes(10));
    EXPECT_EQ(ExtrapolatedClockExtensions::GetRemaining(&clock, At(9, 0), At(10, 10)),
              TimeSpan::FromMinutes(20));

    // A stopped clock gives its stored Remaining, however late it is asked.
    clock.Extrapolating = false;
    EXPECT_EQ(ExtrapolatedClockExtensions::GetRemaining(&clock, At(9, 0), At(10, 40)),
              TimeSpan::FromMinutes(30));
    EXPECT_EQ(ExtrapolatedClockExtensions::GetRemaining(nullptr, At(9, 0), At(10, 40)), TimeSpan::Zero());
}

TEST(SessionInfoExtensions, SessionTypeIsNamedByTypeIgnoringCase) {
    struct Case {
        const char* type;
        SessionType expected;
    };
    // The whole text has to match a name, whatever its case: "Sprint Shootout" and the empty text
    // both give None.
    for (auto [type, expected] :
         {Case{"RACE", SessionType::Race}, Case{"Qualifying", SessionType::Qualifying},
          Case{"practice", SessionType::Practice}, Case{"Sprint Shootout", SessionType::None},
          Case{"", SessionType::None}}) {
        SessionInfo info;
        info.Type = type;
        EXPECT_EQ(SessionInfoExtensions::GetSessionType(&info), expected) << type;
    }
    EXPECT_EQ(SessionInfoExtensions::GetSessionType(nullptr), SessionType::None);
}

TEST(SessionInfoExtensions, UtcDatesTakeTheOffsetOffTheLocalDates) {
    SessionInfo info;
    info.GmtOffset = TimeSpan::FromHours(2);
    info.StartDate = DateTime(2023, 7, 9, 15, 0, 0);
    info.EndDate = DateTime(2023, 7, 9, 17, 0, 0);
    // The offset is subtracted: 15:00 local at two hours ahead is 13:00 UTC.
    EXPECT_EQ(SessionInfoExtensions::StartDateUtc(&info), At(13, 0));
    EXPECT_EQ(SessionInfoExtensions::EndDateUtc(&info), At(15, 0));
}

TEST(SessionInfoExtensions, MissingDatesGiveTheEarliestStartAndTheCurrentEnd) {
    SessionInfo info;
    info.GmtOffset = TimeSpan::FromHours(2);
    EXPECT_EQ(SessionInfoExtensions::StartDateUtc(&info), DateTime::MinValue());
    // The missing end is replaced by the time of the call, so it can only be bracketed between two
    // readings of the clock.
    DateTime before = DateTime::UtcNow();
    DateTime end = SessionInfoExtensions::EndDateUtc(&info);
    EXPECT_GE(end, before);
    EXPECT_LE(end, DateTime::UtcNow());

    // A start at the first instant cannot move earlier; it stays the earliest date-time.
    info.StartDate = DateTime::MinValue();
    EXPECT_EQ(SessionInfoExtensions::StartDateUtc(&info), DateTime::MinValue());
}

TEST(SessionStatusExtensions, StatusTextsAreNamesIgnoringCase) {
    struct Case {
        const char* text;
        SessionStatusStatus expected;
    };
    // Captures across all cases: an empty text and a null status give Unknown without a log line,
    // unlike a text that names no status.
    LogCapture log;
    for (auto [text, expected] :
         {Case{"finalised", SessionStatusStatus::Finalised}, Case{"Started", SessionStatusStatus::Started},
          Case{"ENDS", SessionStatusStatus::Ends}, Case{"", SessionStatusStatus::Unknown}}) {
        SessionStatus status;
        status.Status = text;
        EXPECT_EQ(SessionStatusExtensions::GetStatus(&status), expected) << text;
    }
    EXPECT_EQ(SessionStatusExtensions::GetStatus(nullptr), SessionStatusStatus::Unknown);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SessionStatusExtensions, UnknownStatusTextIsLoggedAndGivesUnknown) {
    LogCapture log;
    SessionStatus status;
    status.Status = "Suspended";
    EXPECT_EQ(SessionStatusExtensions::GetStatus(&status), SessionStatusStatus::Unknown);
    // Stops the test here if nothing was logged, before the first line is indexed.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Error);
    EXPECT_EQ(
        log.lines[0].text,
        "[StreamFeeds.SessionStatus] GetStatus(Suspended) Error: Requested value 'Suspended' was not found.");
}

} // namespace
