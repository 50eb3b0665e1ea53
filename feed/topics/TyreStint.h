// One tyre set fitted to a car.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace StreamFeeds {

class TyreStint {
public:
    std::string Compound;
    std::string New; // the set was new when fitted
    std::string TyresNotChanged;
    std::optional<int32_t> TotalLaps; // laps on the set
    std::optional<int32_t> StartLaps; // laps the set had when fitted

    BOOST_DESCRIBE_CLASS(TyreStint, (), (Compound, New, TyresNotChanged, TotalLaps, StartLaps), (), ())
};

} // namespace StreamFeeds
