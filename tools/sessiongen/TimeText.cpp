#include "tools/sessiongen/TimeText.h"

#include <cstdio>
#include <cstdlib>

namespace SessionGen {
namespace {

constexpr int64_t MillisPerDay = 86'400'000;

struct Clock {
    int64_t Days;
    int Hour, Minute, Second, Milli;
};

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

template <class... Args> std::string Print(const char* format, Args... args) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

} // namespace

// Howard Hinnant's civil calendar conversions.
int64_t DaysFromCivil(CivilDate date) {
    const int y = date.Year - (date.Month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned mp = static_cast<unsigned>(date.Month + (date.Month > 2 ? -3 : 9));
    const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(date.Day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

CivilDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int Weekday(int64_t days) {
    return static_cast<int>(((days % 7) + 11) % 7);
}

UnixMillis ToUnixMillis(CivilDate date, int hour, int minute) {
    return DaysFromCivil(date) * MillisPerDay + (hour * 60LL + minute) * 60'000;
}

std::string FormatOffset(Millis offset) {
    const auto c = Split(offset);
    return Print("%02lld:%02d:%02d.%03d", static_cast<long long>(c.Days * 24 + c.Hour), c.Minute, c.Second,
                 c.Milli);
}

std::string FormatClock(Millis duration) {
    const auto c = Split(duration < 0 ? 0 : duration);
    return Print("%02lld:%02d:%02d", static_cast<long long>(c.Days * 24 + c.Hour), c.Minute, c.Second);
}

std::string FormatUtc(UnixMillis instant) {
    const auto c = Split(instant);
    const auto d = CivilFromDays(c.Days);
    return Print("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.Year, d.Month, d.Day, c.Hour, c.Minute, c.Second,
                 c.Milli);
}

std::string FormatLocal(UnixMillis instant) {
    const auto c = Split(instant);
    const auto d = CivilFromDays(c.Days);
    return Print("%04d-%02d-%02dT%02d:%02d:%02d", d.Year, d.Month, d.Day, c.Hour, c.Minute, c.Second);
}

std::string FormatDate(UnixMillis instant) {
    const auto d = CivilFromDays(Split(instant).Days);
    return Print("%04d-%02d-%02d", d.Year, d.Month, d.Day);
}

std::string FormatCompactDate(UnixMillis instant) {
    const auto d = CivilFromDays(Split(instant).Days);
    return Print("%04d%02d%02d", d.Year, d.Month, d.Day);
}

std::string FormatCompactTime(UnixMillis instant) {
    const auto c = Split(instant);
    return Print("%02d%02d%02d", c.Hour, c.Minute, c.Second);
}

std::string FormatTimeOfDay(UnixMillis instant) {
    const auto c = Split(instant);
    return Print("%02d:%02d:%02d", c.Hour, c.Minute, c.Second);
}

std::string FormatLapTime(Millis duration) {
    const char* sign = duration < 0 ? "-" : "";
    const long long ms = std::llabs(duration);
    const long long minutes = ms / 60'000;
    if (minutes >= 1) return Print("%s%lld:%02lld.%03lld", sign, minutes, ms / 1000 % 60, ms % 1000);
    return Print("%s%lld.%03lld", sign, ms / 1000, ms % 1000);
}

std::string FormatGap(Millis duration) {
    const char* sign = duration < 0 ? "-" : "+";
    const long long ms = std::llabs(duration);
    return Print("%s%lld.%03lld", sign, ms / 1000, ms % 1000);
}

} // namespace SessionGen
