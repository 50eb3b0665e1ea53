/*
 * Checks a signed duration counted in ticks, from parsing and printing to arithmetic and its
 * limits. The constant form is days, hours, minutes, seconds and up to seven decimals, and its
 * printed text must parse back to the same value. Custom formats need their separators escaped,
 * and standard ones are single letters. Values that do not fit have to throw or fail to parse,
 * because wrapping around would flip the sign.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::TimeSpan;

// Lets the expected tick counts below be written as sums of seconds and milliseconds.
constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t Sec = TimeSpan::TicksPerSecond;

TEST(ValuesTimeSpan, ParsesTheConstantFormAndPrintsItBack) {
    struct Case {
        const char* text;
        std::int64_t ticks;
        const char* printed;
    };
    // 01:02:03 is 3600 + 120 + 3 = 3723 seconds, and 02:03:04 is 7384. A lone number means days,
    // two parts mean hours and minutes, and with four parts the first is days even when a colon
    // follows it. Decimals are printed as seven digits or left out entirely.
    const Case cases[] = {
        {"01:02:03", 3723 * Sec, "01:02:03"},
        {"-00:00:01", -Sec, "-00:00:01"},
        {"1.02:03:04.5", TimeSpan::TicksPerDay + 7384 * Sec + 500 * Ms, "1.02:03:04.5000000"},
        {"00:01:02.5", 62 * Sec + 500 * Ms, "00:01:02.5000000"},
        {"00:00:12.345", 12 * Sec + 345 * Ms, "00:00:12.3450000"},
        {"00:00:00.0000001", 1, "00:00:00.0000001"},
        {"12:30", 45000 * Sec, "12:30:00"},
        {"5", 5 * TimeSpan::TicksPerDay, "5.00:00:00"},
        {"1:02:03:04", TimeSpan::TicksPerDay + 7384 * Sec, "1.02:03:04"},
        {"  1:2:3  ", 3723 * Sec, "01:02:03"},
        {"-1.00:00:00.25", -(TimeSpan::TicksPerDay + 250 * Ms), "-1.00:00:00.2500000"},
    };
    for (const auto& c : cases) {
        TimeSpan parsed = TimeSpan::Parse(c.text);
        EXPECT_EQ(c.ticks, parsed.Ticks()) << c.text;
        EXPECT_EQ(c.printed, parsed.ToString()) << c.text;
        EXPECT_EQ(parsed, TimeSpan::Parse(parsed.ToString())) << c.text;
    }
}

TEST(ValuesTimeSpan, RejectsMalformedAndOutOfRangeText) {
    // Hours stop at 23 and minutes and seconds at 59, with no carrying over. Eight decimals are
    // refused and not rounded, and decimals need a seconds part, so 00:00.5 fails.
    const char* bad[] = {"",         "abc",        "24:00:00",          "00:60:00",   "00:00:60",
                         "1.2",      "00:00:01.",  "00:00:01.12345678", "--00:00:01", "1:2:3:4:5",
                         "00:00:1x", "00:00:01 x", "99999999.00:00:00", "00::00",     "-",
                         "00:00.5"};
    for (const char* text : bad) {
        // A non-zero start value proves that a failed parse resets the output to zero.
        TimeSpan result = TimeSpan::FromSeconds(9);
        EXPECT_FALSE(TimeSpan::TryParse(text, result)) << text;
        EXPECT_EQ(TimeSpan::Zero(), result) << text;
        EXPECT_THROW(TimeSpan::Parse(text), engine::FormatException) << text;
    }
}

TEST(ValuesTimeSpan, ExtremesPrintAndParse) {
    // The negative limit reaches one tick further than the positive one, so the text ending in 808
    // is valid with a minus sign and overflows without it.
    EXPECT_EQ("-10675199.02:48:05.4775808", TimeSpan::MinValue().ToString());
    EXPECT_EQ("10675199.02:48:05.4775807", TimeSpan::MaxValue().ToString());
    EXPECT_EQ(TimeSpan::MaxValue(), TimeSpan::Parse("10675199.02:48:05.4775807"));
    TimeSpan result;
    EXPECT_FALSE(TimeSpan::TryParse("10675199.02:48:05.4775808", result));
}

TEST(ValuesTimeSpan, CustomAndStandardFormats) {
    TimeSpan lap = TimeSpan::FromSeconds(62.5);
    TimeSpan clock(1, 2, 3);
    TimeSpan negative = -TimeSpan::FromMilliseconds(1500);
    EXPECT_EQ("01:02:03", clock.ToString("hh\\:mm\\:ss"));
    EXPECT_EQ("01:02.500", lap.ToString("mm\\:ss\\.fff"));
    // The percent sign makes a single letter a custom field, which prints without padding: 62.5
    // seconds gives 1:2.5.
    EXPECT_EQ("1:2.5", lap.ToString("%m\\:%s\\.FFF"));
    EXPECT_EQ("lap 01", lap.ToString("'lap 'mm"));
    // Custom formats leave out the sign, so minus 1.5 seconds prints like plus 1.5. The "g" format
    // below keeps it.
    EXPECT_EQ("00:01.5", negative.ToString("mm\\:ss\\.F"));
    EXPECT_EQ("1:02:03", clock.ToString("g"));
    EXPECT_EQ("0:01:02:03.0000000", clock.ToString("G"));
    EXPECT_EQ("-0:00:01.5", negative.ToString("g"));
    EXPECT_EQ("01:02:03", clock.ToString("c"));
    // Repeating d pads the days, here to four digits, and the space has to be escaped like any
    // other literal.
    EXPECT_EQ("0000 01h", clock.ToString("dddd\\ hh'h'"));
    // An unescaped colon or space is an error and not a literal, and hours take at most two
    // letters.
    EXPECT_THROW(clock.ToString("hh:mm"), engine::FormatException);
    EXPECT_THROW(clock.ToString("hh mm"), engine::FormatException);
    EXPECT_THROW(clock.ToString("hhh"), engine::FormatException);
    EXPECT_EQ("at 01:02", engine::Format("at {0:hh\\:mm}", clock));
    EXPECT_EQ("01:02:03", engine::Format("{0}", clock));
}

TEST(ValuesTimeSpan, ComponentsCarryTheSignAndFactoriesRoundToTheTick) {
    // Each component carries the sign of the whole, so the parts add up to the total: -(86400 +
    // 7384.567) = -93784.567 seconds.
    TimeSpan t = TimeSpan::Parse("-1.02:03:04.567");
    EXPECT_EQ(-1, t.Days());
    EXPECT_EQ(-2, t.Hours());
    EXPECT_EQ(-3, t.Minutes());
    EXPECT_EQ(-4, t.Seconds());
    EXPECT_EQ(-567, t.Milliseconds());
    EXPECT_DOUBLE_EQ(-93784.567, t.TotalSeconds());
    EXPECT_EQ(456, TimeSpan::FromSeconds(83.456).Milliseconds());
    // 83.456 has no exact binary form, so the factory rounds to the nearest tick; cutting off
    // could land one tick short and show 455 milliseconds.
    EXPECT_EQ(834560000, TimeSpan::FromSeconds(83.456).Ticks());
    EXPECT_EQ(TimeSpan(0, 1, 30), TimeSpan::FromMinutes(1.5));
    EXPECT_EQ(TimeSpan(1, 0, 0, 0), TimeSpan::FromHours(24));
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::overflow_error);
    // NaN is a bad argument and not an overflow, so it has its own exception type.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    // The lowest value has no positive counterpart, so negating it must throw.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    EXPECT_EQ(TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(1.5) * 2.0);
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(-1).Duration());
}

} // namespace
