// The lap (race) or session part (qualifying) a notification of the feed belongs to, by its time.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "model/SessionModel.h"

#include <optional>

namespace Korvane::Notification {

// Live: the last session event before utc (1 without one). Replay: the qualifying page's part or the
// lap count at utc; `feedLap` (a race control message's own lap) wins in a replayed race when given.
int GetLapOrSessionPart(const SessionModel* session, const StreamFeeds::OmbrixDataProcessor2* processor,
                        engine::DateTime utc, std::optional<int> feedLap = std::nullopt,
                        bool useFeedLap = false);

} // namespace Korvane::Notification
