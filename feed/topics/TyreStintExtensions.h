// Lap texts and record status of a tyre stint. A stint that is none answers the neutral value.
#pragma once

#include "feed/topics/RecordStatus.h"
#include "feed/topics/TimingAppLine.h"
#include "feed/topics/TyreStint.h"

#include <string>

namespace StreamFeeds {

class TyreStintExtensions {
public:
    // The set had laps on it when fitted.
    static bool IsUsed(const TyreStint* stint);
    // TotalLaps - StartLaps when both are known, else empty.
    static std::string GetLapsInStint(const TyreStint* stint);
    static std::string GetStartLaps(const TyreStint* stint);
    static std::string GetTotalLaps(const TyreStint* stint);
    // OverallBest before PersonalBest, from the stint lap's flags.
    static RecordStatus GetRecordStatus(const TimingAppLine::TyreStint* stint);
};

} // namespace StreamFeeds
