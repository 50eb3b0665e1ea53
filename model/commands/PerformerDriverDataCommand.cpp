/*
 * Two commands turn a snapshot into shared model state rather than into rows. The first scans the
 * timing statistics for the entries ranked first, by sector and then by lap, and stores them on
 * the driver model with a driver name looked up by racing number. The second searches the snapshot
 * for segments and tyre stints and marks the matching leaderboard pages.
 */
#include "model/commands/PerformerDriverDataCommand.h"

namespace Korvane::Timing {

using namespace StreamFeeds;

// Without statistics the holders of the last snapshot stay as they are instead of being blanked.
void PerformerDriverDataCommand::UpdateOverallBestData(const TimingStats* timingStats) {
    if (!timingStats || timingStats->Lines.empty() || !DriverDataModel) return;
    for (int sector = 0; sector < 3; ++sector) {
        const TimingStats::PositionEntry* best = nullptr;
        const std::string* number = nullptr;
        for (const auto& [key, entry] : timingStats->Lines) {
            if (!entry || sector >= static_cast<int>(entry->BestSectors.size())) continue;
            const auto& candidate = entry->BestSectors[static_cast<std::size_t>(sector)];
            // The first line ranked 1 ends the search. If no line has that rank, both pointers
            // stay null and the holder is published with empty texts.
            if (candidate && candidate->Position == 1) {
                best = candidate.get();
                number = &key;
                break;
            }
        }
        auto performer =
            SectorPerfomerDriverVO::InstanceOf(DriverDataModel->OverallBestSectorPerfomer(sector));
        performer->SetSectorNumber(static_cast<SectorType>(sector));
        const Driver* driver = number ? GetDriver(*number) : nullptr;
        // The time does not depend on the driver list: a number missing from it shows the time
        // with an empty name.
        performer->SetDriver(best && driver ? std::string_view(driver->Tla) : std::string_view());
        performer->SetTime(best ? std::string_view(best->Value) : std::string_view());
        DriverDataModel->SetOverallBestSectorPerfomer(sector, performer);
    }
    const TimingStats::PositionLapEntry* fastest = nullptr;
    const std::string* number = nullptr;
    for (const auto& [key, entry] : timingStats->Lines)
        if (entry && entry->PersonalBestLapTime && entry->PersonalBestLapTime->Position == 1) {
            fastest = entry->PersonalBestLapTime.get();
            number = &key;
            break;
        }
    auto lap = BestLapPerfomerDriverVO::InstanceOf(
        std::dynamic_pointer_cast<BestLapPerfomerDriverVO>(DriverDataModel->BestLapPerfomer()));
    const bool race = SessionModel && SessionModel->SessionType() == SessionType::Race;
    const Driver* driver = number ? GetDriver(*number) : nullptr;
    // Outside a race the lap is blanked even when a fastest one was found, so an earlier value
    // does not linger.
    if (fastest && race) {
        lap->SetDriver(driver ? std::string_view(driver->LastName) : std::string_view());
        lap->SetLapNo(fastest->Lap).SetTime(fastest->Value);
    } else {
        lap->SetDriver("").SetTime("").SetLapNo(std::nullopt);
    }
    DriverDataModel->SetBestLapPerfomer(lap);
}

void DataAvailableCommand::Execute(const std::shared_ptr<TabularDriverDataCommandRequest>& request) {
    MarkPages(request->Keyframe.get());
    // It never answers, so it ends itself (the framework keeps a command until it ends).
    End();
}

void DataAvailableCommand::MarkPages(const OmbrixData2* keyframe) {
    if (!keyframe || !SessionModel) return;
    if (auto page = keyframe->TimingData()) {
        bool segments = false;
        // A null line yields an empty collection, so its inner loop does nothing.
        for (const auto& [number, line] : page->GetLines())
            for (const auto& sector : line ? line->Sectors : decltype(line->Sectors){})
                segments = segments || (sector && !sector->Segments.empty());
        if (segments)
            SessionModel->SetPageDataAvailable(AnalyticsPageType::Leaderboard, AnalyticsPage::Segments, true);
    }
    if (keyframe->TimingAppData) {
        bool stints = false;
        for (const auto& [number, line] : keyframe->TimingAppData->Lines)
            stints = stints || (line && !line->Stints.empty());
        // One line with a stint is enough to mark the three tyre pages. The flags are raised here
        // and not lowered again.
        if (stints)
            for (AnalyticsPage page :
                 {AnalyticsPage::Tyres, AnalyticsPage::TyreHistory, AnalyticsPage::CurrentTyre})
                SessionModel->SetPageDataAvailable(AnalyticsPageType::Leaderboard, page, true);
    }
}

} // namespace Korvane::Timing
