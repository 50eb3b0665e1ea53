// A race line's interval to the car ahead.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace StreamFeeds {

class DriverLineIntervalToPositionAhead {
public:
    std::string Value;
    bool Catching = false;

    BOOST_DESCRIBE_CLASS(DriverLineIntervalToPositionAhead, (), (Value, Catching), (), ())
};

} // namespace StreamFeeds
