// State of the "ExtrapolatedClock" topic: session time remaining, measured at Utc.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <boost/describe/class.hpp>

namespace StreamFeeds {

class ExtrapolatedClock {
public:
    engine::DateTime Utc;
    engine::TimeSpan Remaining;
    bool Extrapolating = false; // the clock runs down from Utc on

    BOOST_DESCRIBE_CLASS(ExtrapolatedClock, (), (Utc, Remaining, Extrapolating), (), ())
};

} // namespace StreamFeeds
