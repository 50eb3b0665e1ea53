// Which lap (race) or qualifying part was running at a moment of a session, from the stored
// "SessionData" topic.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/topics/SessionDataSeries.h"

#include <cstdint>
#include <memory>

namespace StreamFeeds {
class OmbrixDataProcessor2;
}

namespace Korvane {

class SessionModel;

class SessionEventUtil {
public:
    // The qualifying part or race lap of the last event before utc; 1 when unknown.
    static int32_t GetLapOrSessionPart(const SessionModel* sessionModel,
                                       const StreamFeeds::OmbrixDataProcessor2* processor,
                                       engine::DateTime utc);
    // The last event strictly before utc; none without one. A failing lookup is logged and gives none.
    static std::shared_ptr<StreamFeeds::SessionDataSeries::SessionEvent>
    SeekSessionEvent(const StreamFeeds::OmbrixDataProcessor2* processor, engine::DateTime utc);
    // The same over a series already at hand.
    static std::shared_ptr<StreamFeeds::SessionDataSeries::SessionEvent>
    LastEventBefore(const StreamFeeds::SessionDataSeries* series, engine::DateTime utc);
};

// The rotations full-screen views allow: portrait and both landscapes, never upside down.
class OrientationUtil {
public:
    static void ConfigureScreenOrientation();
};

} // namespace Korvane
