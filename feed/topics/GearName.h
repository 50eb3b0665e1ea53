// The gear telemetry channel's values. Any int converts, declared or not.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

enum class GearName : int32_t {
    Reverse = -1,
    Neutral = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
    Fifth = 5,
    Sixth = 6,
    Seventh = 7,
    Eighth = 8,
    Unknown = 128,
};
BOOST_DESCRIBE_ENUM(GearName, Reverse, Neutral, First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth,
                    Unknown)

} // namespace StreamFeeds
