// A car's row of the practice timing page.
#pragma once

#include "feed/topics/DriverLine.h"

#include <boost/describe/class.hpp>
#include <string>

namespace StreamFeeds {

class DriverPracticeLine : public DriverLine {
public:
    std::string TimeDiffToFastest;
    std::string TimeDiffToPositionAhead;

    BOOST_DESCRIBE_CLASS(DriverPracticeLine, (DriverLine), (TimeDiffToFastest, TimeDiffToPositionAhead), (),
                         ())
};

} // namespace StreamFeeds
