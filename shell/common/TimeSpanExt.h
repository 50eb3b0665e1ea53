// Lap, sector, gap and interval times as the timing screens write them: [sign][minutes:]seconds.millis.
#pragma once

#include "engine/core/TimeSpan.h"

#include <string>
#include <string_view>

namespace Korvane {

class TimeSpanExt {
public:
    // "1:23.456", "+1:23.456" with plus, "5.070" below a minute; noMinutes folds the minutes into the
    // seconds ("83.456"). Digits are truncated, never rounded; a negative span always shows "-".
    static std::string ToZenduroString(engine::TimeSpan span, bool plus = false, bool noMinutes = false);
    // Reads what ToZenduroString writes: groups before "." in base 60 as whole seconds, the fraction as
    // milliseconds; a "-" anywhere negates. A text without "." is whole seconds ("1:23" is 83 s). False and
    // zero for an empty text, any other character, a group over nine digits or a fraction over three.
    static bool TryParseZenduro(std::string_view text, engine::TimeSpan& span);
};

} // namespace Korvane
