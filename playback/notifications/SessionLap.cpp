/*
 * Finds the lap or qualifying part for a moment in a session. A live session is answered from the
 * session events, a replay from the qualifying page, the caller's lap or the lap count at that
 * time. The result falls back to 1 when data is missing or the session is neither a race nor
 * qualifying, so callers get a number in those cases too.
 */
#include "playback/notifications/SessionLap.h"

#include "engine/core/Log.h"
#include "feed/topics/DriverQualifyingPage.h"
#include "feed/topics/LapCount.h"
#include "feed/topics/SessionDataSeries.h"

namespace Korvane::Notification {

using StreamFeeds::SessionType;

namespace {

int FromSessionEvents(SessionType type, const StreamFeeds::OmbrixDataProcessor2& processor,
                      engine::DateTime utc) {
    try {
        auto series = processor.SeekSessionDataSeries(utc);
        if (!series) return 1;
        const StreamFeeds::SessionDataSeries::SessionEvent* last = nullptr;
        // The comparison is strict and the last match in list order wins, so the series has to be
        // in time order: with events at 10, 20 and 30, a time of 20 picks the one at 10.
        for (const auto& event : series->Series)
            if (event && event->Utc < utc) last = event.get();
        if (!last) return 1;
        if (type == SessionType::Qualifying) return last->QualifyingPart.value_or(1);
        if (type == SessionType::Race) return last->Lap.value_or(1);
    } catch (const std::exception& e) {
        engine::Log::Warning("Error while fetching SessionEvent {0}", e.what());
    }
    return 1;
}

} // namespace

int GetLapOrSessionPart(const SessionModel* session, const StreamFeeds::OmbrixDataProcessor2* processor,
                        engine::DateTime utc, std::optional<int> feedLap, bool useFeedLap) {
    if (!session || !processor) return 1;
    const SessionType type = session->SessionType();
    if (session->IsLive()) return FromSessionEvents(type, *processor, utc);
    if (type == SessionType::Qualifying) {
        auto page = processor->SeekQualifyingPage(utc);
        return page ? page->SessionPart : 1;
    }
    if (type == SessionType::Race) {
        // The flag decides, not the presence of a lap: when it is set and feedLap is empty the
        // result is 1, and the lap count is not asked.
        if (useFeedLap) return feedLap.value_or(1);
        auto lap = processor->SeekLap(utc);
        return lap ? lap->CurrentLap : 1;
    }
    return 1;
}

} // namespace Korvane::Notification
