// Two time texts from the feed ("1:31.456", "+0.345", "28.123") as a signed difference text and a
// comparison state. No difference is TimeSpan::MinValue inside and the empty text outside.
#pragma once

#include "engine/core/TimeSpan.h"
#include "model/cells/CellStates.h"
#include "model/cells/TimeVO.h"

#include <string>
#include <string_view>

namespace Korvane::Timing {

class DriverTimeUtils {
public:
    // t1 - t2, or MinValue when either does not parse.
    static engine::TimeSpan GetDifferenceInSpan(std::string_view t1, std::string_view t2);
    static std::string TimeDiff(std::string_view t1, std::string_view t2, bool plus);
    // Slower below zero, Faster at zero or above, Unknown without a difference.
    static std::string TimeDiff(std::string_view t1, std::string_view t2, DataOffsetState& offsetMode,
                                bool plus);
    // Unknown and empty when either text is empty; else the state form with the plus sign.
    static std::string GetTimeDifference(std::string_view time1, std::string_view time2,
                                         DataOffsetState& state);
    // Each cell's text, or its previous text when the text is empty.
    static std::string GetTimeDifference(const TimeVO* vo1, const TimeVO* vo2, DataOffsetState& state);

    // A gap or interval as a fan reads it: the feed's laps-down form ("1L", "2L") as "+1 LAP",
    // "+2 LAPS"; any other text as it is.
    static std::string GapText(std::string_view feedText);

    // Lap and gap texts: "[sign]m:ss.fff" from a minute up, else "[sign]s.fff"; with noMinutes the
    // minutes fold into the seconds.
    static std::string ToZenduroString(engine::TimeSpan span, bool plus, bool noMinutes = false);
    // Digits and "+-:." only: groups before "." in base 60 as seconds, the fraction as milliseconds;
    // without "." the groups count milliseconds. A "-" anywhere negates.
    static bool TryParseZenduro(std::string_view text, engine::TimeSpan& span);
};

} // namespace Korvane::Timing
