// Model of the "PitLaneTime" topic, which the module does not subscribe.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

namespace StreamFeeds {

class PitLaneTime {
public:
    static constexpr std::string_view FeedNameAttribute = "PitLaneTime";

    std::string RacingNumber;
    std::string Duration;
    std::string Lap;

    BOOST_DESCRIBE_CLASS(PitLaneTime, (), (RacingNumber, Duration, Lap), (), ())
};

} // namespace StreamFeeds
