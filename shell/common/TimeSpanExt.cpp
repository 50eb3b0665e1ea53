/*
 * Turns a span into text by integer arithmetic on its ticks: sign and magnitude are separated
 * first, then the magnitude is divided into minutes, seconds and milliseconds.
 */
#include "shell/common/TimeSpanExt.h"

#include "engine/core/Format.h"

#include <cstdint>
#include <cstdlib>

namespace Korvane {

std::string TimeSpanExt::ToZenduroString(engine::TimeSpan span, bool plus, bool noMinutes) {
    const std::int64_t ticks = span.Ticks();
    // The sign follows the ticks, not the printed digits, so -0.4 ms reads "-0.000".
    const char* sign = ticks < 0 ? "-" : plus ? "+" : "";
    // Negating after the cast to unsigned keeps the most negative tick count defined; negating the
    // signed value would overflow.
    const std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t milliseconds = magnitude / engine::TimeSpan::TicksPerMillisecond % 1000;
    const std::uint64_t wholeSeconds = magnitude / engine::TimeSpan::TicksPerSecond;
    const std::uint64_t minutes = noMinutes ? 0 : wholeSeconds / 60;
    const std::uint64_t seconds = noMinutes ? wholeSeconds : wholeSeconds % 60;
    if (minutes >= 1) return engine::Format("{0}{1}:{2:D2}.{3:D3}", sign, minutes, seconds, milliseconds);
    return engine::Format("{0}{1}.{2:D3}", sign, seconds, milliseconds);
}

} // namespace Korvane
