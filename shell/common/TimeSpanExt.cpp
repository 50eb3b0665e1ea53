#include "shell/common/TimeSpanExt.h"

#include "engine/core/Format.h"

#include <cstdint>
#include <cstdlib>

namespace Korvane {

std::string TimeSpanExt::ToZenduroString(engine::TimeSpan span, bool plus, bool noMinutes) {
    const std::int64_t ticks = span.Ticks();
    const char* sign = ticks < 0 ? "-" : plus ? "+" : "";
    const std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t milliseconds = magnitude / engine::TimeSpan::TicksPerMillisecond % 1000;
    const std::uint64_t wholeSeconds = magnitude / engine::TimeSpan::TicksPerSecond;
    const std::uint64_t minutes = noMinutes ? 0 : wholeSeconds / 60;
    const std::uint64_t seconds = noMinutes ? wholeSeconds : wholeSeconds % 60;
    if (minutes >= 1) return engine::Format("{0}{1}:{2:D2}.{3:D3}", sign, minutes, seconds, milliseconds);
    return engine::Format("{0}{1}.{2:D3}", sign, seconds, milliseconds);
}

bool TimeSpanExt::TryParseZenduro(std::string_view text, engine::TimeSpan& span) {
    span = engine::TimeSpan::Zero();
    if (text.empty()) return false;
    std::int64_t group = 0;
    int digits = 0;
    std::int64_t combined = 0;
    bool negative = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits > 9 || (point && digits > 3)) return false;
            group = group * 10 + (c - '0');
        } else if (c == ':' || c == '.') {
            if (point) return false; // nothing follows the fraction
            if (combined > INT64_MAX / (60 * 1000 * 60)) return false;
            combined = combined * 60 + group;
            group = 0;
            digits = 0;
            point = c == '.';
        } else if (c == '-') {
            negative = true;
        } else if (c != '+') {
            return false;
        }
    }
    std::int64_t milliseconds = 0;
    if (point) {
        std::int64_t fraction = group;
        for (int d = digits; d < 3; ++d)
            fraction *= 10;
        milliseconds = combined * 1000 + fraction;
    } else {
        if (combined > INT64_MAX / (60 * 1000 * 60)) return false;
        milliseconds = (combined * 60 + group) * 1000;
    }
    span = engine::TimeSpan::FromTicks((negative ? -milliseconds : milliseconds) *
                                       engine::TimeSpan::TicksPerMillisecond);
    return true;
}

} // namespace Korvane
