// The row prototype (by registered name) a grid uses for one class of row value.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Korvane::Display {

class RowConfiguration {
public:
    std::string RowPrototype;
    // The short class name of the row values it shows ("DriverDataVO", "KOSeparatorLineVO").
    std::string DataType;

    BOOST_DESCRIBE_CLASS(RowConfiguration, (), (RowPrototype, DataType), (), ())
};

} // namespace Korvane::Display
