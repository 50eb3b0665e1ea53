/*
 * Simulates air, track and wind by small random steps, with at most one shower fixed at
 * construction. Update moves the wetness on at each call but takes a reading only when one is due,
 * so it must be called with times that do not go back.
 */
#include "tools/sessiongen/Weather.h"

#include <algorithm>
#include <cmath>

namespace SessionGen {

Weather::Weather(Random random_, Millis sessionStart, Millis sessionLength)
    : random(random_)
    , baseAir(random.Uniform(17, 31))
    , baseTrack(baseAir + random.Uniform(6, 18)) {
    reading.Humidity = random.Uniform(35, 65);
    reading.Pressure = random.Uniform(1004, 1021);
    reading.WindDirection = random.Int(0, 359);
    reading.WindSpeed = random.Uniform(0.3, 3.5);
    // One session in five gets a shower. In an hour's session it starts 12 to 33 minutes in and
    // lasts 7.2 to 15; otherwise both limits stay at -1 and Raining is false.
    if (random.Chance(0.2)) {
        rainFrom = sessionStart + static_cast<Millis>(random.Uniform(0.2, 0.55) * double(sessionLength));
        rainUntil = rainFrom + static_cast<Millis>(random.Uniform(0.12, 0.25) * double(sessionLength));
        intensity = random.Uniform(0.45, 1.0);
    }
    reading.AirTemp = baseAir;
    reading.TrackTemp = baseTrack;
}

bool Weather::Update(Millis now) {
    const double minutes = double(now - last) / 60'000.0;
    last = now;
    if (Raining(now))
        wetness = std::min(intensity, wetness + minutes * intensity / 4.0);
    else
        wetness = std::max(0.0, wetness - minutes / 14.0);

    fresh = now >= nextReading;
    if (!fresh) return false;
    nextReading = now + ReadingInterval;
    const bool rain = Raining(now);
    reading.Rainfall = rain;
    baseAir += random.Normal(0, 0.05);
    reading.AirTemp = baseAir - 3.0 * wetness + random.Normal(0, 0.1);
    reading.TrackTemp = baseTrack - 12.0 * wetness + random.Normal(0, 0.3);
    const double humidityTarget = rain ? 92.0 : 50.0 + 25.0 * wetness;
    // Each reading closes a fifth of the gap to the target: 50 in rain moves to about 58.4.
    reading.Humidity = std::clamp(
        reading.Humidity + (humidityTarget - reading.Humidity) * 0.2 + random.Normal(0, 0.4), 10.0, 100.0);
    reading.Pressure += random.Normal(0, 0.05);
    // Adding 360 keeps the remainder from going negative: 5 - 12 becomes 353.
    reading.WindDirection = (reading.WindDirection + random.Int(-12, 12) + 360) % 360;
    reading.WindSpeed = std::clamp(reading.WindSpeed + random.Normal(0, 0.2), 0.0, 8.0);
    return true;
}

} // namespace SessionGen
