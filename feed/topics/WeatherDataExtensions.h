// Weather readings of the "WeatherData" topic as numbers. A state that is none reads none.
#pragma once

#include "feed/topics/WeatherData.h"

#include <optional>
#include <string_view>

namespace StreamFeeds {

class WeatherDataExtensions {
public:
    static constexpr std::string_view AIR_TEMP = "AirTemp";
    static constexpr std::string_view HUMIDITY = "Humidity";
    static constexpr std::string_view PRESSURE = "Pressure";
    static constexpr std::string_view RAINFALL = "Rainfall";
    static constexpr std::string_view TRACK_TEMP = "TrackTemp";
    static constexpr std::string_view WIND_DIRECTION = "WindDirection";
    static constexpr std::string_view WIND_SPEED = "WindSpeed";

    // The text under the key as a number; none when missing or not a number.
    static std::optional<float> GetAirTemp(const WeatherData* weather);
    static std::optional<float> GetHumidity(const WeatherData* weather);
    static std::optional<float> GetPressure(const WeatherData* weather);
    static std::optional<float> GetTrackTemp(const WeatherData* weather);
    static std::optional<float> GetWindDirection(const WeatherData* weather);
    static std::optional<float> GetWindSpeed(const WeatherData* weather);
    // None without "Rainfall"; otherwise whether it is exactly "1".
    static std::optional<bool> IsRaining(const WeatherData* weather);

    // A number in the invariant form: optional white space around it, an optional leading sign,
    // digits with an optional decimal point; no group separators, no exponent.
    static std::optional<float> ReadNumber(std::string_view text);
};

} // namespace StreamFeeds
