/*
 * Classifies a value by its rank: 1 is overall fastest, 2 and up personal fastest, a missing entry
 * or rank neither.
 */
#include "feed/topics/TimingStatsPositionEntryExtensions.h"

namespace StreamFeeds {

bool TimingStatsPositionEntryExtensions::IsOverallFastest(const TimingStats::PositionEntry* entry) {
    return entry && entry->Position && *entry->Position == 1;
}

bool TimingStatsPositionEntryExtensions::IsPersonalFastest(const TimingStats::PositionEntry* entry) {
    return entry && entry->Position && *entry->Position > 1;
}

} // namespace StreamFeeds
