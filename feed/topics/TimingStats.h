// State of the "TimingStats" topic: each car's best lap, sectors and speeds with their ranks.
#pragma once

#include "feed/library/Containers.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace StreamFeeds {

class TimingStats {
public:
    class PositionEntry {
    public:
        std::optional<int32_t> Position; // rank of the value in the session
        std::string Value;

        BOOST_DESCRIBE_CLASS(PositionEntry, (), (Position, Value), (), ())
    };

    class PositionLapEntry : public PositionEntry {
    public:
        std::optional<int32_t> Lap;

        BOOST_DESCRIBE_CLASS(PositionLapEntry, (PositionEntry), (Lap), (), ())
    };

    class LineEntry {
    public:
        LineEntry();

        int32_t Line = 0;
        std::string RacingNumber;
        std::shared_ptr<PositionLapEntry> PersonalBestLapTime;
        StreamLibrary::Array<std::shared_ptr<PositionEntry>> BestSectors;     // one slot per sector
        StreamLibrary::Dictionary<std::shared_ptr<PositionEntry>> BestSpeeds; // by speed-trap name

        BOOST_DESCRIBE_CLASS(LineEntry, (),
                             (Line, RacingNumber, PersonalBestLapTime, BestSectors, BestSpeeds), (), ())
    };

    bool Withheld = false;
    StreamLibrary::Dictionary<std::shared_ptr<LineEntry>> Lines;

    BOOST_DESCRIBE_CLASS(TimingStats, (), (Withheld, Lines), (), ())
};

} // namespace StreamFeeds
