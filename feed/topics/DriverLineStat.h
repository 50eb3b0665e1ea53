// One timing value of a car's line (a lap time, a sector time, a speed).
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace StreamFeeds {

class DriverLineStat {
public:
    std::string Value;
    std::string PreviousValue;
    bool OverallFastest = false;  // best of the session
    bool PersonalFastest = false; // the driver's best

    BOOST_DESCRIBE_CLASS(DriverLineStat, (), (Value, PreviousValue, OverallFastest, PersonalFastest), (), ())
};

} // namespace StreamFeeds
