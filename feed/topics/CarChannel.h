// Telemetry channels of a car sample; the value is the channel's number.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

enum class CarChannel : int32_t {
    EngineSpeed = 0,
    CarSpeed = 2,
    GearNumber = 3,
    Throttle = 4,
    BrakeApplied = 5,
    DRSEnumeratedValue = 45,
};
BOOST_DESCRIBE_ENUM(CarChannel, EngineSpeed, CarSpeed, GearNumber, Throttle, BrakeApplied, DRSEnumeratedValue)

} // namespace StreamFeeds
