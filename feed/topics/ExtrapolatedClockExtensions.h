// The session time remaining at an instant.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/topics/ExtrapolatedClock.h"

namespace StreamFeeds {

class ExtrapolatedClockExtensions {
public:
    // Running clock: Utc + Remaining - now (negative once the time ran out); stopped: Remaining.
    // epoch is not used. Zero for no clock.
    static engine::TimeSpan GetRemaining(const ExtrapolatedClock* clock, engine::DateTime epoch,
                                         engine::DateTime now);
};

} // namespace StreamFeeds
