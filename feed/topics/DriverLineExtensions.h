// Sector and speed-trap lookups on a car's timing line. A line that is none answers the neutral value.
#pragma once

#include "feed/topics/DriverLine.h"
#include "feed/topics/DriverLineSector.h"
#include "feed/topics/DriverLineStat.h"

#include <memory>
#include <string_view>

namespace StreamFeeds {

class DriverLineExtensions {
public:
    // True only for a qualifying line whose KnockedOut is set.
    static bool GetIsKnockedOut(const DriverLine* line);
    // The Speeds entry of trapName; none when it is empty or absent.
    static std::shared_ptr<DriverLineStat> GetSectorSpeed(const DriverLine* line, std::string_view trapName);
    // The sector at index; none when the index is out of range.
    static std::shared_ptr<DriverLineSector> GetSector(const DriverLine* line, int index);
    // The sector before the first one without a Value; the number of sectors when all have one,
    // -1 without sectors.
    static int GetLastSectorIndex(const DriverLine* line);
    static bool SectorExpired(const DriverLine* line, int sectorIndex);
    // Exactly three sectors, and every one present has a Value.
    static bool FinishedLap(const DriverLine* line);
};

} // namespace StreamFeeds
