/*
 * Finds the lap or qualifying part at a given moment by fetching the stored series from the
 * processor, picking the last earlier event and reading the number that suits the session type.
 * Each lookup passes a null input on as no event, which ends as 1. A separate helper sets which
 * screen rotations are permitted.
 */
#include "model/SessionEventUtil.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "model/SessionModel.h"

namespace Korvane {

using Event = StreamFeeds::SessionDataSeries::SessionEvent;

std::shared_ptr<Event> SessionEventUtil::LastEventBefore(const StreamFeeds::SessionDataSeries* series,
                                                         engine::DateTime utc) {
    if (!series) return nullptr;
    std::shared_ptr<Event> last;
    // The scan never stops early and the last match in list order wins, so the result is the
    // latest event only if the series is in time order. With events at 10, 20 and 30 and utc at
    // 20, the one at 10 is returned.
    for (const auto& event : series->Series)
        if (event && event->Utc < utc) last = event;
    return last;
}

std::shared_ptr<Event> SessionEventUtil::SeekSessionEvent(const StreamFeeds::OmbrixDataProcessor2* processor,
                                                          engine::DateTime utc) {
    if (!processor) return nullptr;
    try {
        // The returned pointer shares ownership of the event, so it stays valid after the series
        // fetched here is released.
        return LastEventBefore(processor->SeekSessionDataSeries(utc).get(), utc);
    } catch (const std::exception& e) {
        engine::Log::Warning("Error while fetching SessionEvent {0}", e.what());
        return nullptr;
    }
}

int32_t SessionEventUtil::GetLapOrSessionPart(const SessionModel* sessionModel,
                                              const StreamFeeds::OmbrixDataProcessor2* processor,
                                              engine::DateTime utc) {
    auto event = SeekSessionEvent(processor, utc);
    if (!event || !sessionModel) return 1;
    // An event that lacks the matching number gives 1 too: a race event with Lap 12 gives 12, but
    // one carrying only a QualifyingPart gives 1.
    switch (sessionModel->SessionType()) {
    case StreamFeeds::SessionType::Qualifying:
        return event->QualifyingPart.value_or(1);
    case StreamFeeds::SessionType::Race:
        return event->Lap.value_or(1);
    default:
        return 1;
    }
}

void OrientationUtil::ConfigureScreenOrientation() {
    engine::Screen::SetAutorotateToPortrait(true);
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
    engine::Screen::SetAutorotateToPortraitUpsideDown(false);
}

} // namespace Korvane
