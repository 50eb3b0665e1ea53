// The rank of a timing-statistics value.
#pragma once

#include "feed/topics/TimingStats.h"

namespace StreamFeeds {

class TimingStatsPositionEntryExtensions {
public:
    // Ranked first.
    static bool IsOverallFastest(const TimingStats::PositionEntry* entry);
    // Ranked, but not first.
    static bool IsPersonalFastest(const TimingStats::PositionEntry* entry);
};

} // namespace StreamFeeds
