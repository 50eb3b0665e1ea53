/*
 * Checks parsing, printing, arithmetic and zone conversion of date values with a resolution of one
 * tick, the seventh decimal of a second. Text with a zone becomes UTC and text without one stays
 * Unspecified, and printing keeps that difference so the result parses back to the same value.
 * Comparison looks at the time and not at the kind, so the tests check Kind separately wherever it
 * matters. Most tests are tables whose failures print the input text.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(ValuesDateTime, ParsesIso8601WithKindAndPrintsRoundTrip) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
        const char* printed;
    };
    // Offsets are subtracted to reach UTC: 14:03:12+02:00 becomes 12:03:12, and 00:30-0130 becomes
    // 02:00. Nine decimals are cut to seven, so .123456789 gives 1234567 ticks, where rounding
    // would give 1234568.
    const Case cases[] = {
        {"2023-07-09T14:03:12.345Z", DateTime(2023, 7, 9, 14, 3, 12, 345), DateTimeKind::Utc,
         "2023-07-09T14:03:12.3450000Z"},
        {"2023-07-09T14:03:12+02:00", DateTime(2023, 7, 9, 12, 3, 12), DateTimeKind::Utc,
         "2023-07-09T12:03:12.0000000Z"},
        {"2023-07-09T00:30:00-0130", DateTime(2023, 7, 9, 2, 0, 0), DateTimeKind::Utc,
         "2023-07-09T02:00:00.0000000Z"},
        {"2023-07-09T14:03:12", DateTime(2023, 7, 9, 14, 3, 12), DateTimeKind::Unspecified,
         "2023-07-09T14:03:12.0000000"},
        {"2023-07-09", DateTime(2023, 7, 9), DateTimeKind::Unspecified, "2023-07-09T00:00:00.0000000"},
        {"2023-07-09 14:03", DateTime(2023, 7, 9, 14, 3, 0), DateTimeKind::Unspecified,
         "2023-07-09T14:03:00.0000000"},
        {"2023-07-09T14:03:12.123456789Z", DateTime(2023, 7, 9, 14, 3, 12) + TimeSpan(1234567),
         DateTimeKind::Utc, "2023-07-09T14:03:12.1234567Z"},
        {"2024-02-29T23:59:59.9999999Z", DateTime(2024, 3, 1) - TimeSpan(1), DateTimeKind::Utc,
         "2024-02-29T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        DateTime parsed = DateTime::ParseIso8601(c.text);
        EXPECT_EQ(c.expected, parsed) << c.text;
        EXPECT_EQ(c.kind, parsed.Kind()) << c.text;
        EXPECT_EQ(c.printed, parsed.ToString()) << c.text;
        // The printed form must parse back to the same value, which also covers inputs that were
        // shortened or given with an offset.
        EXPECT_EQ(parsed, DateTime::ParseIso8601(parsed.ToString())) << c.text;
    }
}

TEST(ValuesDateTime, RejectsMalformedIsoText) {
    // Covers a month out of range, 29 February in a common year, single-digit fields, an hour
    // without minutes, a dot without decimals, year zero, a one-digit offset and trailing text.
    const char* bad[] = {"",
                         "hello",
                         "2023-13-01",
                         "2023-02-29",
                         "2023-07-09T25:00:00",
                         "2023-07-09T14:03:12Zjunk",
                         "2023-7-9",
                         "2023-07-09T14",
                         "2023-07-09T14:03:12.",
                         "0000-01-01",
                         "2023-07-09T14:03:12+2"};
    for (const char* text : bad) {
        // Starts from a value other than MinValue, so the check below proves that a failed parse
        // resets the output.
        DateTime result = DateTime::UtcNow();
        EXPECT_FALSE(DateTime::TryParseIso8601(text, result)) << text;
        EXPECT_EQ(DateTime::MinValue(), result) << text;
        EXPECT_THROW(DateTime::ParseIso8601(text), engine::FormatException) << text;
    }
}

TEST(ValuesDateTime, ArithmeticAndComparisonIgnoreKind) {
    DateTime start(2023, 12, 31, 18, 0, 0, 0, DateTimeKind::Utc);
    // 18:00 plus 12 hours crosses day, month and year at once and lands on 1 January 2024 at
    // 06:00. The kind is carried over from the left operand.
    DateTime later = start + TimeSpan::FromHours(12);
    EXPECT_EQ(2024, later.Year());
    EXPECT_EQ(1, later.Month());
    EXPECT_EQ(1, later.Day());
    EXPECT_EQ(6, later.Hour());
    EXPECT_EQ(DateTimeKind::Utc, later.Kind());
    EXPECT_EQ(TimeSpan::FromHours(12), later - start);
    // SpecifyKind relabels the value without shifting the time, and equality ignores the label.
    EXPECT_EQ(start, DateTime::SpecifyKind(start, DateTimeKind::Local));
    EXPECT_LT(DateTime::MinValue(), start);
    // When the target month is shorter, the day is clamped to its last one: 29 February 2024 plus
    // a year gives 28 February 2025, and 31 January plus a month gives 29 February in a leap year.
    EXPECT_EQ(DateTime(2025, 2, 28), DateTime(2024, 2, 29).AddYears(1));
    EXPECT_EQ(DateTime(2024, 2, 29), DateTime(2024, 1, 31).AddMonths(1));
    // Going back two months from January crosses into the previous year; day 30 exists in
    // November, so it is kept.
    EXPECT_EQ(DateTime(2023, 11, 30), DateTime(2024, 1, 30).AddMonths(-2));
    EXPECT_EQ(engine::DayOfWeek::Sunday, DateTime(2023, 7, 9).DayOfWeek());
    EXPECT_EQ(engine::DayOfWeek::Monday, DateTime::MinValue().DayOfWeek());
    EXPECT_EQ(366, DateTime(2024, 12, 31).DayOfYear());
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime::FromUnixTimeMilliseconds(0));
    EXPECT_EQ(1688911392345, DateTime::ParseIso8601("2023-07-09T14:03:12.345Z").ToUnixTimeMilliseconds());
    EXPECT_EQ("9999-12-31T23:59:59.9999999", DateTime::MaxValue().ToString());
    // MaxValue is the last representable tick and MinValue the first, so a single tick beyond
    // either one must throw and not wrap.
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
}

TEST(ValuesDateTime, LocalConversionsRoundTrip) {
    DateTime utc = DateTime::ParseIso8601("2023-07-09T14:03:12Z");
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(DateTimeKind::Local, local.Kind());
    // Holds in whatever time zone the machine runs, because the conversion there and back must
    // cancel out. Equality ignores kind, so this compares the times alone.
    EXPECT_EQ(utc, local.ToUniversalTime());
    EXPECT_EQ(utc, utc.ToUniversalTime());
    // The two clocks are read one after the other, so they differ slightly. Duration removes the
    // sign and five seconds leave room for a slow machine.
    EXPECT_LT((DateTime::Now().ToUniversalTime() - DateTime::UtcNow()).Duration(), TimeSpan::FromSeconds(5));
}

TEST(ValuesDateTime, CustomAndStandardFormats) {
    DateTime t = DateTime::ParseIso8601("2023-07-09T14:03:12.345Z");
    struct Case {
        const char* format;
        const char* expected;
    };
    // A lone letter selects a standard format, so "d" prints the whole date, while "%d" forces the
    // custom day field and prints 9. Quotes and backslashes protect literal text, and F digits
    // drop trailing zeros where f digits keep them.
    const Case cases[] = {
        {"HH:mm", "14:03"},
        {"dd MMM yyyy", "09 Jul 2023"},
        {"dddd, d MMMM yy", "Sunday, 9 July 23"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2023-07-09 14:03:12.345"},
        {"h:mm tt", "2:03 PM"},
        {"HH:mm:ss.FFF", "14:03:12.345"},
        {"HH:mm:ss.FFFFFFF", "14:03:12.345"},
        {"'Day' d", "Day 9"},
        {"%d", "9"},
        {"\\H H", "H 14"},
        {"%K", "Z"},
        {"s", "2023-07-09T14:03:12"},
        {"u", "2023-07-09 14:03:12Z"},
        {"d", "07/09/2023"},
        {"G", "07/09/2023 14:03:12"},
        {"t", "14:03"},
        {"R", "Sun, 09 Jul 2023 14:03:12 GMT"},
        {"o", "2023-07-09T14:03:12.3450000Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, t.ToString(c.format)) << c.format;
    // With no fraction to show, the F digits print nothing and the dot before them disappears as
    // well.
    EXPECT_EQ("14:03:12", DateTime(2023, 7, 9, 14, 3, 12).ToString("HH:mm:ss.FFF"));
    EXPECT_EQ("Start 14:03", engine::Format("Start {0:HH:mm}", t));
    // An unknown standard letter throws, and so does a quote that is never closed.
    EXPECT_THROW(t.ToString("Q"), engine::FormatException);
    EXPECT_THROW(t.ToString("HH 'open"), engine::FormatException);
}

} // namespace
