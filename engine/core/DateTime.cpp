/*
 * Converts between tick counts from 0001-01-01, calendar fields and text. A value is its ticks and
 * a kind; the fields are worked out afresh through CivilFromDays, while the field constructors go
 * back through DateTicks and DaysFromCivil. Text is written by AppendTo, which turns a one-letter
 * format into its pattern and passes it to AppendCustom, and read by ParseIso, which reports
 * failure by its return value so that the throwing and the trying parser can share it. Local time
 * rests on the system's time zone, looked up per instant.
 */
#include "engine/core/DateTime.h"

#include "engine/core/TimeText.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::int64_t DaysTo1970 = 719'162;
constexpr const char* BadFormat = "Input string was not in a correct format.";

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

// The sum arrives in the wider type and is narrowed after the check, so a result out of range
// throws instead of wrapping.
std::int64_t CheckedTicks(time_text::Wide ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return static_cast<std::int64_t>(ticks);
}

// Days since 0001-01-01 of a proleptic Gregorian date (valid fields assumed).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Counts years from 1 March, so January and February belong to the year before and a leap day
    // falls at the year's end. For 1970-01-01 that gives y 1969, era 4, yoe 369, doy 306 and doe
    // 135080.
    int y = year - (month <= 2);
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    // (153 * m + 2) / 5 is the number of days before month m, with March as 0: 31 for April, 61
    // for May.
    int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. Taking off 719468, the days from 0000-03-01 to
    // 1970-01-01, rebases the count on 1970, and DaysTo1970 rebases it on year 1; the example
    // above comes to 719162.
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468 + DaysTo1970;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t daysSince0001) {
    std::int64_t z = daysSince0001 - DaysTo1970 + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    auto doe = static_cast<int>(z - era * 146097);
    // Removes the leap days passed so far, so that dividing by 365 gives the year. Day 1460 of an
    // era is a 29 February: (1460 - 1) / 365 is 3, still the fourth year.
    int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0. Day 306 gives 1532 / 153 = 10, which is January, and
    // January and February then move to the next calendar year.
    int mp = (5 * doy + 2) / 153;
    int day = doy - (153 * mp + 2) / 5 + 1;
    int month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400) + (month <= 2), month, day};
}

std::int64_t DateTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// The system time zone's offset from UTC at a UTC instant.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    auto seconds = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // If the system can't convert the instant, local time is treated as UTC. tm_gmtoff is in
    // seconds east of UTC with daylight saving included.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// The offset depends on the instant, which isn't known yet, so the local time is first read as UTC
// for a guess and then looked up again. Where the clock goes from +1 to +2 at 01:00 UTC, local
// 01:30 guesses +2, lands on 23:30 UTC the day before and gets the right +1.
std::int64_t LocalOffsetOfLocal(std::int64_t localTicks) {
    std::int64_t guess = LocalOffsetAt(localTicks);
    return LocalOffsetAt(localTicks - guess);
}

// Keeps a zone shift near either end of the range from throwing in the constructor.
std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Skip and SkipAny move on only when they match. Digits may stop halfway through, so a caller that
// gets false has to give up.
struct Scanner {
    const char* p;
    const char* end;

    bool Skip(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }
    bool SkipAny(std::string_view set) {
        if (p == end || set.find(*p) == std::string_view::npos) return false;
        ++p;
        return true;
    }
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i, ++p) {
            if (p == end || *p < '0' || *p > '9') return false;
            value = value * 10 + (*p - '0');
        }
        return true;
    }
};

// Takes a date, optionally a time and optionally a zone, and needs the text used up to its end.
// result is written only on success. The kind stays Unspecified without a zone and becomes Utc
// with one.
bool ParseIso(std::string_view text, DateTime& result) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    Scanner s{text.data(), text.data() + text.size()};
    int year, month, day, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!s.Digits(4, year) || !s.Skip('-') || !s.Digits(2, month) || !s.Skip('-') || !s.Digits(2, day))
        return false;
    // These checks stand ahead of DaysFromCivil, which assumes valid fields, and test the month
    // before DaysInMonth, which would throw.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        return false;
    if (s.SkipAny("Tt ")) {
        if (!s.Digits(2, hour) || !s.Skip(':') || !s.Digits(2, minute)) return false;
        if (s.Skip(':')) {
            if (!s.Digits(2, second)) return false;
            if (s.SkipAny(".,")) {
                int digits = 0;
                // Digits after the seventh are read but dropped, since a tick is 100 ns. Padding
                // then scales short fractions: .5 becomes 5000000 ticks, half a second.
                for (; s.p != s.end && *s.p >= '0' && *s.p <= '9'; ++s.p, ++digits)
                    if (digits < 7) fraction = fraction * 10 + (*s.p - '0');
                if (digits == 0) return false;
                for (; digits < 7; ++digits)
                    fraction *= 10;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return false;
    }
    std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                         hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + fraction;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (s.SkipAny("Zz")) {
        kind = DateTimeKind::Utc;
    } else if (s.p != s.end && (*s.p == '+' || *s.p == '-')) {
        // A local time is UTC plus its offset, so the offset is taken off: 12:00+02:00 is 10:00
        // UTC and 12:00-02:00 is 14:00.
        bool negative = *s.p++ == '-';
        int offsetHours, offsetMinutes = 0;
        if (!s.Digits(2, offsetHours)) return false;
        if (s.p != s.end) {
            // Accepts +02, +0200 and +02:00 alike; a colon with nothing behind it fails.
            s.Skip(':');
            if (!s.Digits(2, offsetMinutes)) return false;
        }
        if (offsetHours > 14 || offsetMinutes > 59) return false;
        std::int64_t offset = offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
        ticks -= negative ? -offset : offset;
        // The constructor would throw here, but a failed parse has to answer false.
        if (ticks < 0 || ticks > DateTime::MaxTicks) return false;
        kind = DateTimeKind::Utc;
    }
    if (s.p != s.end) return false;
    result = DateTime(ticks, kind);
    return true;
}

// length is the number of z letters: one writes the bare hour, two pad it, three or more add
// minutes. The sign is split off first, so minus 330 minutes becomes -05:30 at length 3.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int length) {
    out += offsetTicks < 0 ? '-' : '+';
    std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    time_text::AppendNumber(out, static_cast<std::uint64_t>(minutes / 60), length == 1 ? 1 : 2);
    if (length >= 3) {
        out += ':';
        time_text::AppendNumber(out, static_cast<std::uint64_t>(minutes % 60), 2);
    }
}

// An Unspecified value is taken as local time.
std::int64_t OffsetOf(const DateTime& value) {
    return value.Kind() == DateTimeKind::Utc ? 0 : LocalOffsetOfLocal(value.Ticks());
}

// Walks the format in runs of one repeated letter, the run length choosing the form: M, MM, MMM
// and MMMM give 3, 03, Mar and March. Names are English whatever the system's locale.
void AppendCustom(std::string& out, const DateTime& value, std::string_view format) {
    const Civil date = CivilFromDays(value.Ticks() / TimeSpan::TicksPerDay);
    const auto fractionTicks = static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond);
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t run = time_text::RunLength(format, i);
        auto n = static_cast<int>(run);
        switch (c) {
        case 'y':
            if (n <= 2) {
                time_text::AppendNumber(out, static_cast<std::uint64_t>(date.year % 100), n);
            } else {
                time_text::AppendNumber(out, static_cast<std::uint64_t>(date.year), n);
            }
            break;
        case 'M':
            if (n <= 2) {
                time_text::AppendNumber(out, static_cast<std::uint64_t>(date.month), n);
            } else {
                std::string_view name = MonthNames[date.month - 1];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'd':
            if (n <= 2) {
                time_text::AppendNumber(out, static_cast<std::uint64_t>(date.day), n);
            } else {
                std::string_view name = DayNames[static_cast<int>(value.DayOfWeek())];
                out += n == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'h': {
            int hour = value.Hour() % 12;
            time_text::AppendNumber(out, static_cast<std::uint64_t>(hour == 0 ? 12 : hour), std::min(n, 2));
            break;
        }
        case 'H':
            time_text::AppendNumber(out, static_cast<std::uint64_t>(value.Hour()), std::min(n, 2));
            break;
        case 'm':
            time_text::AppendNumber(out, static_cast<std::uint64_t>(value.Minute()), std::min(n, 2));
            break;
        case 's':
            time_text::AppendNumber(out, static_cast<std::uint64_t>(value.Second()), std::min(n, 2));
            break;
        case 'f':
        case 'F': {
            // Seven digits reach a single tick, so a longer run has nothing to show.
            if (n > 7) throw FormatException(BadFormat);
            std::size_t before = out.size();
            time_text::AppendFraction(out, fractionTicks, n, c == 'F');
            // An empty "F" fraction takes its decimal point with it.
            if (c == 'F' && out.size() == before && i > 0 && format[i - 1] == '.' && !out.empty() &&
                out.back() == '.')
                out.pop_back();
            break;
        }
        case 't':
            out += value.Hour() < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
            break;
        case 'K':
            if (value.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (value.Kind() == DateTimeKind::Local) {
                AppendOffset(out, OffsetOf(value), 3);
            }
            run = 1;
            break;
        case 'z':
            AppendOffset(out, OffsetOf(value), n);
            break;
        case 'g':
            out += "A.D.";
            break;
        case '%':
            // Writes nothing itself; it lets a lone letter be a custom format, as AppendTo takes
            // one character for a standard one. %d gives the day number, d the whole date.
            run = 1;
            break;
        default:
            if (!time_text::AppendLiteral(out, format, i)) {
                out += c;
                ++i;
            }
            continue;
        }
        i += run;
    }
}

// Only the pattern is chosen here. R and u end in fixed GMT and Z text; AppendTo converts to UTC
// for U alone.
std::string_view StandardPattern(char letter) {
    switch (letter) {
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'f':
        return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
        return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    case 'M':
    case 'm':
        return "MMMM dd";
    case 'o':
    case 'O':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'R':
    case 'r':
        return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
        return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'u':
        return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'Y':
    case 'y':
        return "yyyy MMMM";
    default:
        throw FormatException(BadFormat);
    }
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(ticks)
    , kind(kind) {
    // The other constructors delegate to this one, so the range holds for them too.
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond), kind) {}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(UnixEpochTicks + hundredNs.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    // Widened before multiplying, so a huge count reaches the range check instead of overflowing.
    return DateTime(CheckedTicks(UnixEpochTicks +
                                 static_cast<time_text::Wide>(milliseconds) * TimeSpan::TicksPerMillisecond),
                    DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay).day;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    std::int64_t days = ticks / TimeSpan::TicksPerDay;
    // Days since 1 January, plus one: 1 February is 31 + 1 = 32.
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    // One tick before 1970 gives -((1 + 9999) / 10000) = -1, where plain division would give 0.
    std::int64_t since = ticks - UnixEpochTicks;
    // Floor, so instants before 1970 round towards the past as well.
    return since >= 0 ? since / TimeSpan::TicksPerMillisecond
                      : -((-since + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    return DateTime(CheckedTicks(static_cast<time_text::Wide>(ticks) + value), kind);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return Add(TimeSpan::FromMilliseconds(value));
}
DateTime DateTime::AddSeconds(double value) const {
    return Add(TimeSpan::FromSeconds(value));
}
DateTime DateTime::AddMinutes(double value) const {
    return Add(TimeSpan::FromMinutes(value));
}
DateTime DateTime::AddHours(double value) const {
    return Add(TimeSpan::FromHours(value));
}
DateTime DateTime::AddDays(double value) const {
    return Add(TimeSpan::FromDays(value));
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("Months value must be between +/-120000.");
    Civil date = CivilFromDays(ticks / TimeSpan::TicksPerDay);
    // Counts months from year 0 with January as 0, so carrying over a year is a division.
    // 2024-01-31 plus one month is 24289: year 2024, month 2, and the day is cut to 29.
    int index = date.year * 12 + (date.month - 1) + months;
    int year = index / 12;
    int month = index % 12 + 1;
    // A negative index ends up here too, before its month could reach DaysInMonth.
    if (year < 1 || year > 9999)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateTicks(year, month, day) + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    // 29 February becomes 28 February in a common year, through the day limit in AddMonths.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // Unspecified counts as local here but as UTC in ToLocalTime, so either call shifts such a
    // value.
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks - LocalOffsetOfLocal(ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks + LocalOffsetAt(ticks)), DateTimeKind::Local);
}

DateTime DateTime::ParseIso8601(std::string_view text) {
    DateTime result;
    if (!ParseIso(text, result))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

bool DateTime::TryParseIso8601(std::string_view text, DateTime& result) {
    if (ParseIso(text, result)) return true;
    // A failed parse overwrites whatever the caller had in result.
    result = DateTime();
    return false;
}

std::string DateTime::ToString() const {
    return ToString("o");
}

std::string DateTime::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

void DateTime::AppendTo(std::string& out, std::string_view format) const {
    if (format.empty()) format = "o";
    if (format.size() == 1) {
        DateTime shown = format[0] == 'U' ? ToUniversalTime() : *this;
        AppendCustom(out, shown, StandardPattern(format[0]));
    } else {
        AppendCustom(out, *this, format);
    }
}

} // namespace engine
