// State of the "Heartbeat" topic: the server's clock.
#pragma once

#include "engine/core/DateTime.h"

#include <boost/describe/class.hpp>

namespace StreamFeeds {

class Heartbeat {
public:
    engine::DateTime Utc;

    BOOST_DESCRIBE_CLASS(Heartbeat, (), (Utc), (), ())
};

} // namespace StreamFeeds
