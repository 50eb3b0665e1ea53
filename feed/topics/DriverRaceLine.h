// A car's row of the race timing page.
#pragma once

#include "feed/topics/DriverLine.h"
#include "feed/topics/DriverLineIntervalToPositionAhead.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace StreamFeeds {

class DriverRaceLine : public DriverLine {
public:
    std::string GapToLeader;
    // Created with the line, so a new row holds an empty interval rather than null. Copying a line
    // copies only the pointer, so both copies then share one interval.
    std::shared_ptr<DriverLineIntervalToPositionAhead> IntervalToPositionAhead =
        std::make_shared<DriverLineIntervalToPositionAhead>();

    BOOST_DESCRIBE_CLASS(DriverRaceLine, (DriverLine), (GapToLeader, IntervalToPositionAhead), (), ())
};

} // namespace StreamFeeds
