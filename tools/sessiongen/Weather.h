// Weather over the session: a reading every minute and, on some days, a shower that wets the track.
#pragma once

#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TimeText.h"

namespace SessionGen {

struct WeatherReading {
    double AirTemp = 0, Humidity = 0, Pressure = 0, TrackTemp = 0, WindSpeed = 0;
    int WindDirection = 0;
    bool Rainfall = false;
};

class Weather {
public:
    static constexpr Millis ReadingInterval = 60'000;

    Weather(Random random, Millis sessionStart, Millis sessionLength);

    // Advances to `now`; returns true when a new reading was taken.
    bool Update(Millis now);
    [[nodiscard]] const WeatherReading& Reading() const { return reading; }
    [[nodiscard]] bool NewReading() const { return fresh; }  // taken by the last update
    [[nodiscard]] double Wetness() const { return wetness; } // 0 dry to 1 soaked
    [[nodiscard]] bool Raining(Millis now) const { return now >= rainFrom && now < rainUntil; }

private:
    Random random;
    WeatherReading reading;
    double baseAir, baseTrack;
    Millis rainFrom = -1, rainUntil = -1;
    double intensity = 0;
    double wetness = 0;
    Millis last = 0;
    Millis nextReading = 0;
    bool fresh = false;
};

} // namespace SessionGen
