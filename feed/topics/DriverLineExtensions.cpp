/*
 * Answers questions about one timing line without changing it. Progress through the lap is judged
 * by which sectors have a Value: GetLastSectorIndex finds how far they run, and SectorExpired
 * compares a sector with that.
 */
#include "feed/topics/DriverLineExtensions.h"

#include "engine/core/Log.h"
#include "feed/topics/DriverQualifyingLine.h"

#include <exception>

namespace StreamFeeds {

bool DriverLineExtensions::GetIsKnockedOut(const DriverLine* line) {
    // The cast gives null for a null line and for practice or race lines, so these read as not
    // knocked out.
    const auto* qualifying = dynamic_cast<const DriverQualifyingLine*>(line);
    return qualifying && qualifying->KnockedOut;
}

std::shared_ptr<DriverLineStat> DriverLineExtensions::GetSectorSpeed(const DriverLine* line,
                                                                     std::string_view trapName) {
    if (!line || trapName.empty()) return nullptr;
    const auto* speed = line->Speeds.Find(trapName);
    return speed ? *speed : nullptr;
}

std::shared_ptr<DriverLineSector> DriverLineExtensions::GetSector(const DriverLine* line, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!line || index < 0 || static_cast<std::size_t>(index) >= line->Sectors.size()) return nullptr;
    return line->Sectors[static_cast<std::size_t>(index)];
}

int DriverLineExtensions::GetLastSectorIndex(const DriverLine* line) {
    if (!line || line->Sectors.empty()) return -1;
    try {
        const auto& sectors = line->Sectors;
        // With Values in sectors 0 and 1 only, the scan stops at 2 and returns 1; with sector 0
        // empty it returns -1.
        for (std::size_t i = 0; i < sectors.size(); ++i)
            if (!sectors[i] || sectors[i]->Value.empty()) return static_cast<int>(i) - 1;
        return static_cast<int>(sectors.size());
    } catch (const std::exception&) {
        engine::Log::Error("Unable to find Last sector index");
        return -1;
    }
}

bool DriverLineExtensions::SectorExpired(const DriverLine* line, int sectorIndex) {
    // The latest filled sector is not expired until the lap is full: a result of 1 expires only
    // sector 0, while 3 expires all three.
    return sectorIndex < GetLastSectorIndex(line);
}

bool DriverLineExtensions::FinishedLap(const DriverLine* line) {
    if (!line || line->Sectors.size() != DriverLine::SectorCount) return false;
    for (const auto& sector : line->Sectors)
        if (sector && sector->Value.empty()) return false;
    return true;
}

} // namespace StreamFeeds
