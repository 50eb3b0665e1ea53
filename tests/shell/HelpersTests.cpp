/*
 * Checks two small helpers without a running module: the formatter that writes a time span as
 * minutes, seconds and milliseconds, and the lookup of the last session event before a moment. The
 * inputs are built in memory, a table of spans for the first and three events 90 seconds apart for
 * the second, so no clock or feed is involved.
 */
#include "engine/core/DateTime.h"
#include "model/SessionEventUtil.h"
#include "shell/common/TimeSpanExt.h"

#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;
using Korvane::TimeSpanExt;

TimeSpan Ms(std::int64_t milliseconds) {
    return TimeSpan::FromTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

TEST(TimeSpanExtTest, WritesTruncatedTimes) {
    struct Case {
        TimeSpan span;
        bool plus, noMinutes;
        const char* text;
    };
    // Digits below a millisecond are cut, not rounded: 3459000 ticks are 345.9 ms and give 0.345.
    // Minutes do not roll over into hours, and -4000 ticks, or -0.4 ms, keep their sign although
    // the digits are zero.
    const Case cases[] = {
        {Ms(83456), false, false, "1:23.456"},
        {Ms(83456), true, false, "+1:23.456"},
        {Ms(65070), false, false, "1:05.070"},
        {Ms(5070), false, false, "5.070"},
        {TimeSpan::FromTicks(3459000), false, false, "0.345"},
        {Ms(-2500), true, false, "-2.500"},
        {Ms(0), true, false, "+0.000"},
        {Ms(3723004), false, false, "62:03.004"},
        {Ms(83456), false, true, "83.456"},
        {Ms(60000), false, false, "1:00.000"},
        {Ms(59999), false, false, "59.999"},
        {TimeSpan::FromTicks(-4000), false, false, "-0.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpanExt::ToZenduroString(c.span, c.plus, c.noMinutes), c.text) << c.text;
}

TEST(SessionEventUtilTest, TakesTheLastEventStrictlyBefore) {
    StreamFeeds::SessionDataSeries series;
    const auto start = engine::DateTime::FromTicks(638000000000000000);
    for (int lap = 1; lap <= 3; ++lap) {
        auto event = std::make_shared<StreamFeeds::SessionDataSeries::SessionEvent>();
        event->Utc = start + TimeSpan::FromSeconds(90.0 * lap);
        event->Lap = lap;
        series.Series.push_back(event);
    }
    EXPECT_EQ(Korvane::SessionEventUtil::LastEventBefore(&series, start + TimeSpan::FromSeconds(90)),
              nullptr);
    // Lap 2 lies exactly at 180 seconds and is excluded, which leaves lap 1 at 90 seconds.
    auto event = Korvane::SessionEventUtil::LastEventBefore(&series, start + TimeSpan::FromSeconds(180));
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Lap, 1);
    EXPECT_EQ(Korvane::SessionEventUtil::LastEventBefore(&series, start + TimeSpan::FromSeconds(999))->Lap,
              3);
    EXPECT_EQ(Korvane::SessionEventUtil::GetLapOrSessionPart(nullptr, nullptr, start), 1);
}

} // namespace
