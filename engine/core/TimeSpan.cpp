/*
 * Converts time spans between 64-bit tick counts, separate units, floating-point amounts and text.
 * Integer sums are computed in a wider type and narrowed by Checked, while floating-point input
 * goes through FromDouble; both throw when the result is out of range. Parse and TryParse share
 * ParseSpan, which reads the text with a Reader cursor. For output, Split turns the ticks into a
 * sign and unsigned parts, which the Append functions write.
 */
#include "engine/core/TimeSpan.h"

#include "engine/core/TimeText.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* Overflow = "TimeSpan overflowed because the duration is too long.";

// The range is tested while the value is still wide, since the narrowing cast would drop the
// excess bits without notice.
std::int64_t Checked(time_text::Wide ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN) throw std::overflow_error(Overflow);
    return static_cast<std::int64_t>(ticks);
}

TimeSpan FromDouble(double value, std::int64_t scale) {
    // Tested first, because NaN would also fail the range test below and be reported as an
    // overflow.
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Halves round away from zero: with a scale of 1, 2.5 gives 3 and -2.5 gives -3.
    double ticks = std::round(value * static_cast<double>(scale));
    // 2^63 itself is out of range; every smaller double converts exactly.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0)
        throw std::overflow_error(Overflow);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// A cursor over the text; each reader advances it and reports success.
struct Reader {
    const char* p;
    const char* end;

    bool AtEnd() const { return p == end; }
    bool Peek(char c) const { return p != end && *p == c; }
    bool Skip(char c) {
        if (!Peek(c)) return false;
        ++p;
        return true;
    }
    // Up to `maxDigits` decimal digits, at least one.
    bool Number(int maxDigits, std::int64_t& value, int* digitCount = nullptr) {
        value = 0;
        int n = 0;
        while (p != end && *p >= '0' && *p <= '9') {
            // Too many digits fail instead of ending the number early: with a limit of 2, "123" is
            // rejected. The limit also keeps value far from overflowing.
            if (++n > maxDigits) return false;
            value = value * 10 + (*p++ - '0');
        }
        if (digitCount) *digitCount = n;
        return n > 0;
    }
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// "[.fffffff]" after seconds: 1 to 7 digits, as ticks.
bool Fraction(Reader& r, std::int64_t& ticks) {
    ticks = 0;
    // A missing fraction counts as success with zero ticks.
    if (!r.Skip('.')) return true;
    int digits = 0;
    if (!r.Number(7, ticks, &digits)) return false;
    // Scales to seven digits: ".25" reads as 25 with 2 digits, and five multiplications by ten
    // make it 2500000 ticks.
    for (; digits < 7; ++digits)
        ticks *= 10;
    return true;
}

// Writes result only on success, and reports bad syntax and out-of-range values alike by returning
// false.
bool ParseSpan(std::string_view text, TimeSpan& result) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && IsSpace(*begin))
        ++begin;
    while (end != begin && IsSpace(end[-1]))
        --end;
    Reader r{begin, end};
    bool negative = r.Skip('-');
    std::int64_t first = 0;
    // The first number is read before its unit is known. The end of the text or a '.' makes it
    // days; a ':' makes it hours, unless four parts follow.
    if (!r.Number(8, first)) return false;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (r.AtEnd()) {
        days = first;
    } else if (r.Skip('.')) {
        days = first;
        if (!r.Number(2, hours) || !r.Skip(':') || !r.Number(2, minutes)) return false;
        // Seconds are optional after the day form: "1.02:30" is 1 day, 2 hours and 30 minutes.
        if (r.Skip(':') && (!r.Number(2, seconds) || !Fraction(r, fraction))) return false;
    } else if (r.Skip(':')) {
        std::int64_t parts[4] = {first, 0, 0, 0};
        int count = 1;
        do {
            // The count is tested first, so a fifth part fails before parts is indexed past its
            // end.
            if (count == 4 || !r.Number(2, parts[count++])) return false;
        } while (r.Skip(':'));
        if (count == 2) {
            hours = parts[0];
            minutes = parts[1];
        } else {
            // Four parts start with days, three with hours: "1:02:03:04" gives offset 1, so 1 day,
            // 2 hours, 3 minutes and 4 seconds.
            int offset = count == 4 ? 1 : 0;
            days = offset ? parts[0] : 0;
            hours = parts[offset];
            minutes = parts[offset + 1];
            seconds = parts[offset + 2];
            if (!Fraction(r, fraction)) return false;
        }
    } else {
        return false;
    }
    // Limits are checked once the layout is known: "24" is accepted as 24 days, but "24:00" fails
    // because hours stop at 23.
    if (!r.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return false;
    // The cast makes the whole sum wide, since eight digits of days can exceed 64 bits in ticks.
    time_text::Wide ticks = days * static_cast<time_text::Wide>(TimeSpan::TicksPerDay) +
                            hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                            seconds * TimeSpan::TicksPerSecond + fraction;
    // Negate before the range test: the smallest span has a magnitude one above INT64_MAX and
    // would otherwise be rejected.
    if (negative) ticks = -ticks;
    if (ticks > INT64_MAX || ticks < INT64_MIN) return false;
    result = TimeSpan(static_cast<std::int64_t>(ticks));
    return true;
}

struct Parts {
    bool negative;
    std::uint64_t days;
    int hours, minutes, seconds;
    int fraction; // ticks within the second
};

Parts Split(std::int64_t ticks) {
    Parts parts{};
    parts.negative = ticks < 0;
    // Unsigned subtraction also yields the magnitude of INT64_MIN, which signed negation cannot.
    // For -5 it wraps around to 5.
    std::uint64_t magnitude =
        parts.negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    auto perDay = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    parts.days = magnitude / perDay;
    std::uint64_t rest = magnitude % perDay;
    parts.hours = static_cast<int>(rest / TimeSpan::TicksPerHour);
    // The remainder drops whole hours: for 90 minutes the division gives 90, which leaves 30
    // beside 1 hour.
    parts.minutes = static_cast<int>(rest / TimeSpan::TicksPerMinute % 60);
    parts.seconds = static_cast<int>(rest / TimeSpan::TicksPerSecond % 60);
    parts.fraction = static_cast<int>(rest % TimeSpan::TicksPerSecond);
    return parts;
}

void AppendConstant(std::string& out, const Parts& t) {
    if (t.negative) out += '-';
    // Days, and the fraction below, are left out when zero.
    if (t.days) {
        time_text::AppendNumber(out, t.days, 1);
        out += '.';
    }
    time_text::AppendNumber(out, t.hours, 2);
    out += ':';
    time_text::AppendNumber(out, t.minutes, 2);
    out += ':';
    time_text::AppendNumber(out, t.seconds, 2);
    if (t.fraction) {
        out += '.';
        time_text::AppendNumber(out, t.fraction, 7);
    }
}

// The length of a run of equal letters sets the width of that field. No sign is written, so a span
// and its negation give the same text.
void AppendCustom(std::string& out, const Parts& t, std::string_view format) {
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t run = time_text::RunLength(format, i);
        switch (c) {
        case 'd':
            if (run > 8) throw FormatException("Input string was not in a correct format.");
            time_text::AppendNumber(out, t.days, static_cast<int>(run));
            break;
        case 'h':
        case 'm':
        case 's':
            if (run > 2) throw FormatException("Input string was not in a correct format.");
            time_text::AppendNumber(out,
                                    c == 'h'   ? t.hours
                                    : c == 'm' ? t.minutes
                                               : t.seconds,
                                    static_cast<int>(run));
            break;
        case 'f':
        case 'F':
            if (run > 7) throw FormatException("Input string was not in a correct format.");
            time_text::AppendFraction(out, t.fraction, static_cast<int>(run), c == 'F');
            break;
        // Steps over the percent sign alone, so the next character is handled on its own in the
        // following pass.
        case '%':
            run = 1;
            break;
        default:
            if (!time_text::AppendLiteral(out, format, i))
                throw FormatException("Input string was not in a correct format.");
            // Skips the step below, so AppendLiteral has to advance i itself.
            continue;
        }
        i += run;
    }
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(0, hours, minutes, seconds) {}

// Units are widened before multiplying and need not be in their usual range: 90 minutes counts as
// an hour and a half, and negative values subtract.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(Checked(static_cast<time_text::Wide>(days) * TicksPerDay +
                    static_cast<time_text::Wide>(hours) * TicksPerHour +
                    static_cast<time_text::Wide>(minutes) * TicksPerMinute +
                    static_cast<time_text::Wide>(seconds) * TicksPerSecond +
                    static_cast<time_text::Wide>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromDouble(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromDouble(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromDouble(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromDouble(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromDouble(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
    return ticks < 0 ? Negate() : *this;
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart, so negating it would be undefined behaviour. Duration
    // throws for it too.
    if (ticks == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(Checked(static_cast<time_text::Wide>(ticks) + other.ticks));
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    return TimeSpan(Checked(static_cast<time_text::Wide>(ticks) - other.ticks));
}

TimeSpan operator*(TimeSpan a, double factor) {
    // The value is already in ticks, so a scale of 1 adds just the rounding and range check.
    // Beyond 2^53 ticks the conversion to double can lose the lowest digits.
    return FromDouble(static_cast<double>(a.ticks) * factor, 1);
}

TimeSpan operator/(TimeSpan a, double divisor) {
    // Dividing a non-zero span by zero gives infinity and throws overflow_error; zero divided by
    // zero gives NaN and throws invalid_argument.
    return FromDouble(static_cast<double>(a.ticks) / divisor, 1);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!ParseSpan(text, result))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    return result;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    if (ParseSpan(text, result)) return true;
    // A failed parse leaves a default span in result, not the caller's earlier value.
    result = TimeSpan();
    return false;
}

std::string TimeSpan::ToString() const {
    std::string out;
    AppendConstant(out, Split(ticks));
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

void TimeSpan::AppendTo(std::string& out, std::string_view format) const {
    Parts t = Split(ticks);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        AppendConstant(out, t);
    } else if (format == "g" || format == "G") {
        // "G" writes days and fraction even when they are zero, while "g" leaves them out. Both
        // put ':' after the days, where the constant format has '.'.
        bool full = format == "G";
        if (t.negative) out += '-';
        if (t.days || full) {
            time_text::AppendNumber(out, t.days, 1);
            out += ':';
        }
        time_text::AppendNumber(out, t.hours, full ? 2 : 1);
        out += ':';
        time_text::AppendNumber(out, t.minutes, 2);
        out += ':';
        time_text::AppendNumber(out, t.seconds, 2);
        if (full || t.fraction) {
            out += '.';
            time_text::AppendFraction(out, t.fraction, 7, !full);
        }
    } else {
        AppendCustom(out, t, format);
    }
}

} // namespace engine
