/*
 * Turns millisecond values into the texts of the feed. Offsets and clocks are split into days,
 * hours and smaller units here, calendar forms go through engine::DateTime, and lap times and gaps
 * are divided from the absolute value with the sign put in front.
 */
#include "tools/sessiongen/TimeText.h"

#include "engine/core/DateTime.h"

#include <cstdio>
#include <cstdlib>

namespace SessionGen {
namespace {

constexpr int64_t MillisPerDay = 86'400'000;

struct Clock {
    int64_t Days;
    int Hour, Minute, Second, Milli;
};

// Rounds the day down, so only Days can be negative: -1 ms becomes day -1 at 23:59:59.999. Plain
// division would leave negative hours, minutes and seconds.
Clock Split(UnixMillis instant) {
    int64_t days = instant / MillisPerDay;
    int64_t rest = instant % MillisPerDay;
    if (rest < 0) {
        rest += MillisPerDay;
        --days;
    }
    return {days, static_cast<int>(rest / 3'600'000), static_cast<int>(rest / 60'000 % 60),
            static_cast<int>(rest / 1000 % 60), static_cast<int>(rest % 1000)};
}

engine::DateTime At(UnixMillis instant) {
    return engine::DateTime::FromUnixTimeMilliseconds(instant);
}

// The text must stay below 64 characters, because snprintf returns the length it wanted, not the
// length it stored. A failed format gives an empty string.
template <class... Args> std::string Print(const char* format, Args... args) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

} // namespace

std::string FormatOffset(Millis offset) {
    // Days are folded into the hours, which can pass 24: 90,000,000 ms prints as 25:00:00.000.
    const auto c = Split(offset);
    return Print("%02lld:%02d:%02d.%03d", static_cast<long long>(c.Days * 24 + c.Hour), c.Minute, c.Second,
                 c.Milli);
}

std::string FormatClock(Millis duration) {
    // Negative durations show as 00:00:00, and the fraction is cut, not rounded: 1,999 ms is
    // 00:00:01.
    const auto c = Split(duration < 0 ? 0 : duration);
    return Print("%02lld:%02d:%02d", static_cast<long long>(c.Days * 24 + c.Hour), c.Minute, c.Second);
}

std::string FormatUtc(UnixMillis instant) {
    return At(instant).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

// Takes the same path as FormatUtc, so any shift to local time must already be in the instant.
std::string FormatLocal(UnixMillis instant) {
    return At(instant).ToString("yyyy-MM-ddTHH:mm:ss");
}

std::string FormatDate(UnixMillis instant) {
    return At(instant).ToString("yyyy-MM-dd");
}

std::string FormatCompactDate(UnixMillis instant) {
    return At(instant).ToString("yyyyMMdd");
}

std::string FormatCompactTime(UnixMillis instant) {
    return At(instant).ToString("HHmmss");
}

std::string FormatTimeOfDay(UnixMillis instant) {
    return At(instant).ToString("HH:mm:ss");
}

std::string FormatLapTime(Millis duration) {
    const char* sign = duration < 0 ? "-" : "";
    // Working on the absolute value keeps the remainders positive: -500 prints as -0.500, and
    // 83,456 as 1:23.456.
    const long long ms = std::llabs(duration);
    const long long minutes = ms / 60'000;
    if (minutes >= 1) return Print("%s%lld:%02lld.%03lld", sign, minutes, ms / 1000 % 60, ms % 1000);
    return Print("%s%lld.%03lld", sign, ms / 1000, ms % 1000);
}

std::string FormatGap(Millis duration) {
    // Zero counts as positive and prints as +0.000.
    const char* sign = duration < 0 ? "-" : "+";
    const long long ms = std::llabs(duration);
    return Print("%s%lld.%03lld", sign, ms / 1000, ms % 1000);
}

} // namespace SessionGen
