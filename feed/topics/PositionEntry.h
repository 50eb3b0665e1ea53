// One car's place on the circuit in a position sample.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace StreamFeeds {

class PositionEntry {
public:
    enum class StatusEnum : int32_t { OnTrack = 0, OffTrack = 1, Invalid = 2, Withheld = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(StatusEnum, OnTrack, OffTrack, Invalid, Withheld)

    StatusEnum Status = StatusEnum::OnTrack;
    int32_t X = 0; // circuit coordinates
    int32_t Y = 0;

    BOOST_DESCRIBE_CLASS(PositionEntry, (), (Status, X, Y), (), ())
};

} // namespace StreamFeeds
