// The columns a timing view can show; views register the ones they show so the row builders compute
// only those.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane::Timing {

// Numbers the columns without gaps from 0 to 47, so a value can index a table of ColumnCount
// entries directly, with None taking slot 0. A new column has to be entered in three places that
// nothing here checks against each other: the enum, the description list below it and the count.
enum class ColumnName : int32_t {
    None = 0,
    DriverInfo = 1,
    LapTime = 2,
    BestLapTime = 3,
    GapTime = 4,
    IntervalTime = 5,
    SectorTime = 6,
    BestSectorTime = 7,
    LapCount = 8,
    PitStopCount = 9,
    TyreAgeCount = 10,
    PositionDelta = 11,
    SectorSpeed = 12,
    BestSectorSpeed = 13,
    SectorIndicator = 14,
    TopSpeed = 15,
    CurrentStint = 16,
    TyreHistory = 17,
    TyreHistoryNext = 18,
    TyreHistoryPrev = 19,
    StintTotal = 20,
    StintLength = 21,
    CurrentTyre = 22,
    StintWithTyre = 23,
    StintBest = 24,
    SectorsCombinedTime = 25,
    PositionZ = 26,
    Telemetry = 27,
    Drs = 28,
    InsightsDriverInfo = 29,
    DriverPredictedPoints = 30,
    DriverCurrentPoints = 31,
    DriverPositionDelta = 32,
    DriverPredictedPosition = 33,
    DriverCurrentPosition = 34,
    ConstructorTeamInfo = 35,
    ConstructorPredictedPoints = 36,
    ConstructorCurrentPoints = 37,
    ConstructorPositionDelta = 38,
    ConstructorPredictedPosition = 39,
    ConstructorCurrentPosition = 40,
    IntervalDiffrence = 41,
    LapTimeDiffrence = 42,
    Sector1Diffrence = 43,
    Sector2Diffrence = 44,
    Sector3Diffrence = 45,
    BestLapTimeDiffrence = 46,
    // The highest value. ColumnCount is this plus one, 48, because None is counted too, so a
    // column numbered 48 would need a count of 49.
    SectorSegmentTime = 47,
};
// Boost.Describe knows just the enumerators named here. One that is left out still compiles but is
// absent when code walks the described values or turns them into names. Those names are the
// identifiers exactly as spelled, so renaming an enumerator also changes its text.
BOOST_DESCRIBE_ENUM(ColumnName, None, DriverInfo, LapTime, BestLapTime, GapTime, IntervalTime, SectorTime,
                    BestSectorTime, LapCount, PitStopCount, TyreAgeCount, PositionDelta, SectorSpeed,
                    BestSectorSpeed, SectorIndicator, TopSpeed, CurrentStint, TyreHistory, TyreHistoryNext,
                    TyreHistoryPrev, StintTotal, StintLength, CurrentTyre, StintWithTyre, StintBest,
                    SectorsCombinedTime, PositionZ, Telemetry, Drs, InsightsDriverInfo, DriverPredictedPoints,
                    DriverCurrentPoints, DriverPositionDelta, DriverPredictedPosition, DriverCurrentPosition,
                    ConstructorTeamInfo, ConstructorPredictedPoints, ConstructorCurrentPoints,
                    ConstructorPositionDelta, ConstructorPredictedPosition, ConstructorCurrentPosition,
                    IntervalDiffrence, LapTimeDiffrence, Sector1Diffrence, Sector2Diffrence, Sector3Diffrence,
                    BestLapTimeDiffrence, SectorSegmentTime)

inline constexpr int ColumnCount = 48;

} // namespace Korvane::Timing
