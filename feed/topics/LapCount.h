// State of the race-only "LapCount" topic.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

namespace StreamFeeds {

class LapCount {
public:
    int32_t CurrentLap = 0;
    int32_t TotalLaps = 0;

    BOOST_DESCRIBE_CLASS(LapCount, (), (CurrentLap, TotalLaps), (), ())
};

} // namespace StreamFeeds
