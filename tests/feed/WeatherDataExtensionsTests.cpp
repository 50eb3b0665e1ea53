/*
 * Checks how weather readings, held as text under string keys, turn into optional numbers and an
 * optional rain flag. The rules for number text are tested on ReadNumber directly; the getter
 * tests then fill a WeatherData by key and need only show that each getter reads the right one. A
 * reading that is absent, or text that breaks the number rules, comes out as nullopt and not as
 * zero.
 */
#include "feed/topics/WeatherDataExtensions.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace StreamFeeds;

TEST(WeatherDataExtensions, NumbersAreReadInTheInvariantForm) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // Whitespace around the number, one leading sign and one point are accepted, and at least one
    // digit is needed, so ".5" and "5." pass while "." fails. A comma is refused outright: "2,5"
    // becomes neither 2.5 nor 25.
    const Case cases[] = {
        {"2.5", 2.5f},
        {" 2.5 ", 2.5f},
        {"\t27\r\n", 27.0f},
        {"-3.25", -3.25f},
        {"+4", 4.0f},
        {"1013.9", 1013.9f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"007", 7.0f},
        {"2,5", std::nullopt},
        {"1,013.9", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"2 .5", std::nullopt},
        {"- 2", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"2.5-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeatherDataExtensions::ReadNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Fifty nines are about 1e50, above the largest float (about 3.4e38), and 1e-61 lies below the
// smallest one (about 1.4e-45). Such text is still a valid number, so the result is infinity or
// zero, not nullopt.
TEST(WeatherDataExtensions, OutOfRangeNumbersSaturateLikeFloatParsing) {
    EXPECT_EQ(WeatherDataExtensions::ReadNumber(std::string(50, '9')),
              std::numeric_limits<float>::infinity());
    EXPECT_EQ(WeatherDataExtensions::ReadNumber("-" + std::string(50, '9')),
              -std::numeric_limits<float>::infinity());
    EXPECT_EQ(WeatherDataExtensions::ReadNumber("0." + std::string(60, '0') + "1"), 0.0f);
}

// The six values all differ, so a getter that read another getter's key would fail here.
TEST(WeatherDataExtensions, EachReadingComesFromItsKey) {
    WeatherData weather;
    weather.Set("AirTemp", "24.1");
    weather.Set("Humidity", "51.0");
    weather.Set("Pressure", "1008.3");
    weather.Set("TrackTemp", "38.7");
    weather.Set("WindDirection", "270");
    weather.Set("WindSpeed", " 2.5 ");
    EXPECT_EQ(WeatherDataExtensions::GetAirTemp(&weather), 24.1f);
    EXPECT_EQ(WeatherDataExtensions::GetHumidity(&weather), 51.0f);
    EXPECT_EQ(WeatherDataExtensions::GetPressure(&weather), 1008.3f);
    EXPECT_EQ(WeatherDataExtensions::GetTrackTemp(&weather), 38.7f);
    EXPECT_EQ(WeatherDataExtensions::GetWindDirection(&weather), 270.0f);
    EXPECT_EQ(WeatherDataExtensions::GetWindSpeed(&weather), 2.5f);

    WeatherData empty;
    EXPECT_EQ(WeatherDataExtensions::GetAirTemp(&empty), std::nullopt);
    EXPECT_EQ(WeatherDataExtensions::GetWindSpeed(nullptr), std::nullopt);
}

TEST(WeatherDataExtensions, ItRainsOnlyWhenRainfallIsExactlyOne) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The text is compared as it stands, without trimming or number parsing: " 1" and "1.0" both
    // mean one as numbers, yet give false.
    for (auto [text, expected] : {Case{"1", true}, Case{"0", false}, Case{" 1", false}, Case{"1.0", false}}) {
        WeatherData weather;
        weather.Set("Rainfall", text);
        EXPECT_EQ(WeatherDataExtensions::IsRaining(&weather), std::optional<bool>(expected)) << text;
    }
    // A missing key must stay distinct from "0": nullopt says unknown, false says dry.
    WeatherData dry;
    EXPECT_EQ(WeatherDataExtensions::IsRaining(&dry), std::nullopt);
}

} // namespace
