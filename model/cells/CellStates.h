// The display states of the timing cells. Display looks are keyed by these values, so members that
// no rule produces stay declared.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string_view>

namespace Korvane::Timing {

enum class TimeState : int32_t {
    Default = 0,
    Hidden = 1,
    PersonalBest = 2,
    OverallBest = 3,
    InPit = 4,
    PitOut = 5,
    KnockedOut = 6,
    Stopped = 7,
    Retired = 8,
    Expired = 9,
    Catching = 10,
    Leader = 11,
};
BOOST_DESCRIBE_ENUM(TimeState, Default, Hidden, PersonalBest, OverallBest, InPit, PitOut, KnockedOut, Stopped,
                    Retired, Expired, Catching, Leader)

// Speed cells use the same members as time cells.
enum class SpeedState : int32_t {
    Default = 0,
    Hidden = 1,
    PersonalBest = 2,
    OverallBest = 3,
    InPit = 4,
    PitOut = 5,
    KnockedOut = 6,
    Stopped = 7,
    Retired = 8,
    Expired = 9,
    Catching = 10,
    Leader = 11,
};
BOOST_DESCRIBE_ENUM(SpeedState, Default, Hidden, PersonalBest, OverallBest, InPit, PitOut, KnockedOut,
                    Stopped, Retired, Expired, Catching, Leader)

enum class CountState : int32_t { Unknown = 0, Hidden = 1, Default = 2, KnockedOut = 3, InPit = 4 };
BOOST_DESCRIBE_ENUM(CountState, Unknown, Hidden, Default, KnockedOut, InPit)

enum class DeltaState : int32_t { Unknown = 0, NoChange = 1, Losing = 2, Gaining = 3 };
BOOST_DESCRIBE_ENUM(DeltaState, Unknown, NoChange, Losing, Gaining)

enum class BackgroundState : int32_t {
    Unknown = 0,
    Hidden = 1,
    Default = 2,
    DangerZone = 3,
    PitIn = 4,
    Pit = 5,
    PitOut = 6,
    KO = 7,
    Retired = 8,
    PositionsGained = 9,
    PositionsLost = 10,
    Stopped = 11,
    Constructor = 12,
};
BOOST_DESCRIBE_ENUM(BackgroundState, Unknown, Hidden, Default, DangerZone, PitIn, Pit, PitOut, KO, Retired,
                    PositionsGained, PositionsLost, Stopped, Constructor)

enum class PositionState : int32_t {
    Unknown = 0,
    Hidden = 1,
    OnTrack = 2,
    PitIn = 3,
    Pit = 4,
    PitOut = 5,
    KO = 6,
    Retired = 7,
    PositionsGained = 8,
    PositionsLost = 9,
    Stopped = 10,
};
BOOST_DESCRIBE_ENUM(PositionState, Unknown, Hidden, OnTrack, PitIn, Pit, PitOut, KO, Retired, PositionsGained,
                    PositionsLost, Stopped)

// A car's status on the circuit map.
enum class PositionStatus : int32_t {
    Unknown = 0,
    Stopped = 1,
    OnTrack = 2,
    OffTrack = 3,
    Invalid = 4,
    Withheld = 5,
    InPit = 6,
};
BOOST_DESCRIBE_ENUM(PositionStatus, Unknown, Stopped, OnTrack, OffTrack, Invalid, Withheld, InPit)

enum class SessionProgressState : int32_t { Default = 0, InDanger = 1 };
BOOST_DESCRIBE_ENUM(SessionProgressState, Default, InDanger)

// The trend of a difference cell.
enum class DataOffsetState : int32_t { Unknown = 0, Faster = 1, Slower = 2 };
BOOST_DESCRIBE_ENUM(DataOffsetState, Unknown, Faster, Slower)

enum class SectorType : int32_t { Sector1 = 0, Sector2 = 1, Sector3 = 2 };
BOOST_DESCRIBE_ENUM(SectorType, Sector1, Sector2, Sector3)

// Tyre and stint cells carry their state as text: one of these, or a compound name.
struct TyreState {
    static constexpr std::string_view NoData = "NODATA";
    static constexpr std::string_view Default = "DEFAULT";
    static constexpr std::string_view Unknown = "UNKNOWN";
    static constexpr std::string_view Hidden = "HIDDEN";
    static constexpr std::string_view KnockedOut = "KNOCKEDOUT";
};

} // namespace Korvane::Timing
