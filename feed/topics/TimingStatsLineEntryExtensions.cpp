/*
 * Reads best sectors and speeds from a car's statistics, answering null or an empty text where
 * there is nothing to read.
 */
#include "feed/topics/TimingStatsLineEntryExtensions.h"

namespace StreamFeeds {

std::shared_ptr<TimingStats::PositionEntry>
TimingStatsLineEntryExtensions::GetSectorBestSpeed(const TimingStats::LineEntry* entry,
                                                   std::string_view trapName) {
    if (!entry || trapName.empty()) return nullptr;
    const auto* speed = entry->BestSpeeds.Find(trapName);
    // Find yields a pointer to the stored shared_ptr; returning a copy of that gives the caller
    // shared ownership of the same entry.
    return speed ? *speed : nullptr;
}

std::shared_ptr<TimingStats::PositionEntry>
TimingStatsLineEntryExtensions::GetBestSector(const TimingStats::LineEntry* entry, int index) {
    // A newly built LineEntry has three slots, so indexes 0 to 2 pass and 3 gives null.
    if (!entry || index < 0 || static_cast<std::size_t>(index) >= entry->BestSectors.size()) return nullptr;
    // The result can still be null, since slots start empty.
    return entry->BestSectors[static_cast<std::size_t>(index)];
}

std::string TimingStatsLineEntryExtensions::GetBestSectorValue(const TimingStats::LineEntry* entry,
                                                               int index) {
    auto sector = GetBestSector(entry, index);
    return sector ? sector->Value : std::string();
}

} // namespace StreamFeeds
