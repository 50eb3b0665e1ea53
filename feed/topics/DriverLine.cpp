/*
 * Gives a new line three empty sectors and empty lap times, so none of these pointers starts null.
 */
#include "feed/topics/DriverLine.h"

namespace StreamFeeds {

DriverLine::DriverLine()
    : Sectors(SectorCount)
    , BestLapTime(std::make_shared<DriverLineBest>())
    , LastLapTime(std::make_shared<DriverLineStat>()) {
    for (auto& sector : Sectors)
        sector = std::make_shared<DriverLineSector>();
}

} // namespace StreamFeeds
