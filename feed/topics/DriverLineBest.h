// A best lap time and the lap it was set on.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace StreamFeeds {

class DriverLineBest {
public:
    std::string Value;
    std::optional<int32_t> Lap;

    BOOST_DESCRIBE_CLASS(DriverLineBest, (), (Value, Lap), (), ())
};

} // namespace StreamFeeds
