/*
 * Reads single weather values out of the topic's text map. The numeric getters share ReadKey,
 * which looks the key up and lets ReadNumber parse the text, while IsRaining compares its text
 * directly. Nothing is cached, so each call parses the current text again.
 */
#include "feed/topics/WeatherDataExtensions.h"

#include <charconv>
#include <limits>

namespace StreamFeeds {

namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return,
// independent of the locale.
bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<float> ReadKey(const WeatherData* weather, std::string_view key) {
    if (!weather) return std::nullopt;
    const std::string* text = weather->Find(key);
    if (!text) return std::nullopt;
    return WeatherDataExtensions::ReadNumber(*text);
}

} // namespace

std::optional<float> WeatherDataExtensions::ReadNumber(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);

    // The sign is taken off here because from_chars rejects a leading '+'. A second sign, as in
    // "+-5", then fails the character loop.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // The grammar is checked here; from_chars only converts.
    bool seenPoint = false, seenDigit = false, integerPartNonZero = false;
    // Accepts "12", "12.5", ".5" and "5."; a second point, an exponent or words such as "inf" and
    // "nan", which from_chars would take, give none.
    for (char c : text) {
        if (IsDigit(c)) {
            seenDigit = true;
            if (!seenPoint && c != '0') integerPartNonZero = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // Catches empty text, a lone sign and a lone ".".
    if (!seenDigit) return std::nullopt;

    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // from_chars leaves value unchanged when out of range, for too large and too small alike. A
    // nonzero integer digit tells them apart: 1 followed by 39 zeros becomes infinity, while a
    // point, 60 zeros and a 1 becomes 0.
    if (result.ec == std::errc::result_out_of_range)
        value = integerPartNonZero ? std::numeric_limits<float>::infinity() : 0.0f;
    else if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<float> WeatherDataExtensions::GetAirTemp(const WeatherData* weather) {
    return ReadKey(weather, AIR_TEMP);
}

std::optional<float> WeatherDataExtensions::GetHumidity(const WeatherData* weather) {
    return ReadKey(weather, HUMIDITY);
}

std::optional<float> WeatherDataExtensions::GetPressure(const WeatherData* weather) {
    return ReadKey(weather, PRESSURE);
}

std::optional<float> WeatherDataExtensions::GetTrackTemp(const WeatherData* weather) {
    return ReadKey(weather, TRACK_TEMP);
}

std::optional<float> WeatherDataExtensions::GetWindDirection(const WeatherData* weather) {
    return ReadKey(weather, WIND_DIRECTION);
}

std::optional<float> WeatherDataExtensions::GetWindSpeed(const WeatherData* weather) {
    return ReadKey(weather, WIND_SPEED);
}

std::optional<bool> WeatherDataExtensions::IsRaining(const WeatherData* weather) {
    if (!weather) return std::nullopt;
    const std::string* text = weather->Find(RAINFALL);
    if (!text) return std::nullopt;
    // No trimming or parsing here: " 1" and "1.0" both read as false.
    return *text == "1";
}

} // namespace StreamFeeds
