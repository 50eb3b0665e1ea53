/*
 * Computes a countdown from one clock sample and a given instant, leaving the sample unchanged.
 */
#include "feed/topics/ExtrapolatedClockExtensions.h"

#include <stdexcept>

namespace StreamFeeds {

engine::TimeSpan ExtrapolatedClockExtensions::GetRemaining(const ExtrapolatedClock* clock, engine::DateTime,
                                                           engine::DateTime now) {
    if (!clock) return engine::TimeSpan::Zero();
    if (!clock->Extrapolating) return clock->Remaining;
    try {
        // With Utc 12:00:00 and Remaining 0:10:00, now 12:04:00 gives 0:06:00 and now 12:11:00
        // gives -0:01:00.
        return (clock->Utc + clock->Remaining) - now;
    } catch (const std::out_of_range&) {
        return clock->Remaining; // Utc + Remaining is no representable instant
    }
}

} // namespace StreamFeeds
