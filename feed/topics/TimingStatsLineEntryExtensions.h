// Best sectors and speeds of a car's timing statistics. An entry that is none answers the neutral value.
#pragma once

#include "feed/topics/TimingStats.h"

#include <memory>
#include <string>
#include <string_view>

namespace StreamFeeds {

class TimingStatsLineEntryExtensions {
public:
    // The BestSpeeds entry of trapName; none when it is empty or absent.
    static std::shared_ptr<TimingStats::PositionEntry> GetSectorBestSpeed(const TimingStats::LineEntry* entry,
                                                                          std::string_view trapName);
    // The BestSectors slot at index; none when out of range or empty.
    static std::shared_ptr<TimingStats::PositionEntry> GetBestSector(const TimingStats::LineEntry* entry,
                                                                     int index);
    // That slot's Value, or the empty text.
    static std::string GetBestSectorValue(const TimingStats::LineEntry* entry, int index);
};

} // namespace StreamFeeds
