#include "feed/topics/TimingStats.h"

namespace StreamFeeds {

namespace {
constexpr std::size_t SectorCount = 3;
}

// The sector slots exist from the start but stay empty until the feed ranks a sector.
TimingStats::LineEntry::LineEntry()
    : PersonalBestLapTime(std::make_shared<PositionLapEntry>())
    , BestSectors(SectorCount) {}

} // namespace StreamFeeds
