// The rank of a timing-statistics value.
#pragma once

#include "feed/topics/TimingStats.h"

namespace StreamFeeds {

class TimingStatsPositionEntryExtensions {
public:
    // Ranked first.
    static bool IsOverallFastest(const TimingStats::PositionEntry* entry) {
        return entry && entry->Position && *entry->Position == 1;
    }
    // Ranked, but not first.
    static bool IsPersonalFastest(const TimingStats::PositionEntry* entry) {
        return entry && entry->Position && *entry->Position > 1;
    }
};

} // namespace StreamFeeds
