// One car's line of the "TimingAppData" topic: grid position and tyre stints.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/TimingValueFlags.h"
#include "feed/topics/TyreStint.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace StreamFeeds {

class TimingAppLine {
public:
    // A stint as this topic sends it: with the lap that was set on it.
    class TyreStint : public StreamFeeds::TyreStint {
    public:
        std::string LapTime;
        std::optional<int32_t> LapNumber;
        TimingValueFlags LapFlags = TimingValueFlags::None;

        BOOST_DESCRIBE_CLASS(TyreStint, (StreamFeeds::TyreStint), (LapTime, LapNumber, LapFlags), (), ())
    };

    std::string RacingNumber;
    std::optional<int32_t> Line;
    std::string GridPos;
    StreamLibrary::Array<std::shared_ptr<TyreStint>> Stints;

    BOOST_DESCRIBE_CLASS(TimingAppLine, (), (RacingNumber, Line, GridPos, Stints), (), ())
};

} // namespace StreamFeeds
