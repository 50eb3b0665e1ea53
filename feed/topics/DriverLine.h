// One car's row of the "TimingData" topic; the session type's line class adds its own values.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/DriverLineBest.h"
#include "feed/topics/DriverLineSector.h"
#include "feed/topics/DriverLineStat.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace StreamFeeds {

class DriverLine {
public:
    static constexpr std::size_t SectorCount = 3;

    DriverLine();
    // Polymorphic: pages keep their derived lines behind this class.
    virtual ~DriverLine() = default;
    DriverLine(const DriverLine&) = default;
    DriverLine(DriverLine&&) = default;
    DriverLine& operator=(const DriverLine&) = default;
    DriverLine& operator=(DriverLine&&) = default;

    int32_t Line = 0; // row on the timing screen
    std::string Position;
    bool ShowPosition = false;
    std::string RacingNumber;
    bool Retired = false;
    bool InPit = false;
    bool PitOut = false;
    bool Stopped = false;
    std::optional<int32_t> NumberOfLaps;
    std::optional<int32_t> NumberOfPitStops;
    StreamLibrary::Array<std::shared_ptr<DriverLineSector>> Sectors;
    StreamLibrary::Dictionary<std::shared_ptr<DriverLineStat>> Speeds; // "I1", "I2", "FL", "ST"
    std::shared_ptr<DriverLineBest> BestLapTime;
    std::shared_ptr<DriverLineStat> LastLapTime;

    BOOST_DESCRIBE_CLASS(DriverLine, (),
                         (Line, Position, ShowPosition, RacingNumber, Retired, InPit, PitOut, Stopped,
                          NumberOfLaps, NumberOfPitStops, Sectors, Speeds, BestLapTime, LastLapTime),
                         (), ())
};

} // namespace StreamFeeds
