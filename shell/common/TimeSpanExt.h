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
};

} // namespace Korvane
