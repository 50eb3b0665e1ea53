/*
 * Turns the feed's time texts into tick counts, subtracts them and writes the signed result back
 * as text. TryParseZenduro reads both texts, GetDifferenceInSpan takes the second from the first,
 * and TimeDiff adds the comparison state and passes the span to ToZenduroString. The
 * GetTimeDifference forms put the handling of empty texts and cells in front of that path, while
 * GapText stands apart and rewrites laps-down texts. Nothing is kept between calls.
 */
#include "model/DriverTimeUtils.h"

#include "engine/core/TimeText.h"

#include <cstdlib>

namespace Korvane::Timing {

using engine::TimeSpan;

// "1:31.456" gives groups 1, then 1 * 60 + 31 = 91, with millis 456: 91 seconds and 456
// milliseconds. "1500" has no point and becomes 1500 milliseconds.
bool DriverTimeUtils::TryParseZenduro(std::string_view text, TimeSpan& span) {
    // A refused text leaves the span at zero, which is also a valid time, so callers must go by
    // the return value.
    span = TimeSpan::Zero();
    if (text.empty()) return false;
    bool negative = false;
    bool fraction = false;
    std::int64_t groups = 0; // base-60 combination of the groups
    std::int64_t group = 0;
    std::int64_t millis = 0;
    int fractionDigits = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            const int digit = c - '0';
            if (fraction) {
                // Digits past the third are dropped without rounding: "28.1239" keeps 123. They
                // are still counted, so the padding below is skipped.
                if (fractionDigits < 3) millis = millis * 10 + digit;
                ++fractionDigits;
            } else {
                group = group * 10 + digit;
                if (group > 1'000'000'000) return false; // no time the feed sends is this long
            }
        } else if (c == ':') {
            if (fraction) return false;
            groups = groups * 60 + group;
            group = 0;
        } else if (c == '.') {
            if (fraction) return false;
            fraction = true;
        } else if (c == '-') {
            negative = true;
        } else if (c != '+') {
            return false;
        }
    }
    groups = groups * 60 + group;
    if (groups > 1'000'000'000) return false;
    // "0.5" leaves millis at 5 after one digit; two rounds make it 500.
    for (int i = fractionDigits; i < 3; ++i)
        millis *= 10;
    std::int64_t ticks = fraction ? groups * TimeSpan::TicksPerSecond + millis * TimeSpan::TicksPerMillisecond
                                  : groups * TimeSpan::TicksPerMillisecond;
    span = TimeSpan(negative ? -ticks : ticks);
    return true;
}

std::string DriverTimeUtils::ToZenduroString(TimeSpan span, bool plus, bool noMinutes) {
    std::string out;
    const bool negative = span.Ticks() < 0;
    if (negative)
        out += '-';
    else if (plus)
        out += '+';
    // Adding one before the negation and one after it keeps the lowest signed value from
    // overflowing, as it has no positive counterpart.
    const std::uint64_t ticks = negative ? static_cast<std::uint64_t>(-(span.Ticks() + 1)) + 1
                                         : static_cast<std::uint64_t>(span.Ticks());
    const std::uint64_t totalSeconds = ticks / TimeSpan::TicksPerSecond;
    const std::uint64_t minutes = totalSeconds / 60;
    const std::uint64_t millis = ticks / TimeSpan::TicksPerMillisecond % 1000;
    // 91.456 seconds come out as "1:31.456", or as "91.456" with noMinutes.
    if (minutes > 0 && !noMinutes) {
        engine::time_text::AppendNumber(out, minutes, 1);
        out += ':';
        engine::time_text::AppendNumber(out, totalSeconds % 60, 2);
    } else {
        engine::time_text::AppendNumber(out, noMinutes ? totalSeconds : totalSeconds % 60, 1);
    }
    out += '.';
    engine::time_text::AppendNumber(out, millis, 3);
    return out;
}

TimeSpan DriverTimeUtils::GetDifferenceInSpan(std::string_view t1, std::string_view t2) {
    TimeSpan a, b;
    if (!TryParseZenduro(t1, a) || !TryParseZenduro(t2, b)) return TimeSpan::MinValue();
    return TimeSpan(a.Ticks() - b.Ticks());
}

std::string DriverTimeUtils::TimeDiff(std::string_view t1, std::string_view t2, bool plus) {
    DataOffsetState ignored;
    return TimeDiff(t1, t2, ignored, plus);
}

std::string DriverTimeUtils::TimeDiff(std::string_view t1, std::string_view t2, DataOffsetState& offsetMode,
                                      bool plus) {
    const TimeSpan difference = GetDifferenceInSpan(t1, t2);
    // MinValue marks a failed parse and has to be caught before formatting, or it would be written
    // out as a huge negative time.
    if (difference == TimeSpan::MinValue()) {
        offsetMode = DataOffsetState::Unknown;
        return {};
    }
    offsetMode = difference.Ticks() < 0 ? DataOffsetState::Slower : DataOffsetState::Faster;
    return ToZenduroString(difference, plus);
}

std::string DriverTimeUtils::GetTimeDifference(std::string_view time1, std::string_view time2,
                                               DataOffsetState& state) {
    if (time1.empty() || time2.empty()) {
        state = DataOffsetState::Unknown;
        return {};
    }
    return TimeDiff(time1, time2, state, true);
}

namespace {
// A missing cell gives an empty view, which the text form of GetTimeDifference turns into Unknown
// and an empty result.
std::string_view ShownOrPrevious(const TimeVO* cell) {
    if (!cell) return {};
    return cell->Text().empty() ? std::string_view(cell->PreviousText()) : std::string_view(cell->Text());
}
} // namespace

std::string DriverTimeUtils::GetTimeDifference(const TimeVO* vo1, const TimeVO* vo2, DataOffsetState& state) {
    return GetTimeDifference(ShownOrPrevious(vo1), ShownOrPrevious(vo2), state);
}

std::string DriverTimeUtils::GapText(std::string_view feedText) {
    if (feedText.size() < 2 || feedText.back() != 'L') return std::string(feedText);
    const std::string_view digits = feedText.substr(0, feedText.size() - 1);
    // "12L" passes and becomes "+12 LAPS"; a text with more than three digits or another character
    // before the "L" goes back unchanged.
    if (digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(feedText);
    return "+" + std::string(digits) + (digits == "1" ? " LAP" : " LAPS");
}

} // namespace Korvane::Timing
