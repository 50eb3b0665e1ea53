// The page types and pages that analytics records are tagged with.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane {

enum class AnalyticsPageType : int32_t {
    None = 0,
    Loading = 1,
    Leaderboard = 2,
    DriverTracker = 3,
    Settings = 4,
    Insights = 5
};
// Boost.Describe sees only the names listed here. An enumerator added above but left out of this
// list still compiles, yet is missing from the description.
BOOST_DESCRIBE_ENUM(AnalyticsPageType, None, Loading, Leaderboard, DriverTracker, Settings, Insights)

enum class AnalyticsPage : int32_t {
    // These numbers are independent of AnalyticsPageType: DriverTracker is 7 here and 3 there,
    // Settings 8 and 4, Leaderboard 10 and 2. Casting one enum to the other therefore gives a
    // different page.
    None = 0,
    Loading = 1,
    Laps = 2,
    Sectors = 3,
    BestSectors = 4,
    Tyres = 5,
    CurrentTyre = 6,
    DriverTracker = 7,
    Settings = 8,
    TyreHistory = 9,
    Leaderboard = 10,
    Telemetry = 11,
    LapByLap = 12,
    AsItStands = 13,
    Segments = 14,
    Compare = 15,
    Drivers = 16,
    Constructor = 17,
};
BOOST_DESCRIBE_ENUM(AnalyticsPage, None, Loading, Laps, Sectors, BestSectors, Tyres, CurrentTyre,
                    DriverTracker, Settings, TyreHistory, Leaderboard, Telemetry, LapByLap, AsItStands,
                    Segments, Compare, Drivers, Constructor)

} // namespace Korvane
