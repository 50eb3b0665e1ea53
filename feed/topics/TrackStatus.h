// State of the "TrackStatus" topic: the track's flag state as a decimal code.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

namespace StreamFeeds {

class TrackStatus {
public:
    // No state has the value 3.
    enum class StatusEnum : int32_t {
        Unknown = 0,
        AllClear = 1,
        Yellow = 2,
        SCDeployed = 4,
        Red = 5,
        VSCDeployed = 6,
        VSCEnding = 7,
    };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEnum, Unknown, AllClear, Yellow, SCDeployed, Red, VSCDeployed, VSCEnding)

    std::string Status; // decimal code of a StatusEnum
    std::string Message;

    BOOST_DESCRIBE_CLASS(TrackStatus, (), (Status, Message), (), ())
};

} // namespace StreamFeeds
