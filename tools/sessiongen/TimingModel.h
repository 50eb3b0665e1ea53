// What the timing screens show for each car, kept by the timekeeper and written by the timing topics.
#pragma once

#include "tools/sessiongen/TimeText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace SessionGen {

// Mini-sector states as the feed numbers them (calculated, plus personal or overall best, or in the pit
// lane).
namespace SegmentStatus {
constexpr int None = 0;
constexpr int Completed = 2048;
constexpr int PersonalBest = 2049;
constexpr int OverallBest = 2051;
constexpr int PitLane = 2064;
} // namespace SegmentStatus

inline constexpr std::array<const char*, 4> TrapNames = {"I1", "I2", "FL", "ST"};

struct ShownTime {
    std::optional<Millis> Value;
    std::optional<Millis> Previous;
    bool PersonalFastest = false;
    bool OverallFastest = false;
};

struct ShownSector : ShownTime {
    std::vector<int> Segments;
};

struct ShownSpeed {
    std::optional<int> Value;
    bool PersonalFastest = false;
    bool OverallFastest = false;
};

struct BestTime {
    std::optional<Millis> Value;
    int Lap = 0;
};

struct CarTiming {
    int Position = 0; // 1-based row
    bool ShowPosition = true;
    bool Retired = false, InPit = true, PitOut = false, Stopped = false;
    std::optional<int> NumberOfLaps;
    int NumberOfPitStops = 0;
    std::array<ShownSector, 3> Sectors;
    std::array<ShownSpeed, 4> Speeds;
    BestTime BestLap;
    ShownTime LastLap;
    bool KeepsInterval = true; // a retired car's interval is withdrawn

    // Race
    std::string GapToLeader, Interval;
    bool Catching = false;
    std::string GridPos;
    // Qualifying
    std::array<BestTime, 3> PartBest;
    std::array<std::string, 3> PartDiffToFastest, PartDiffToAhead;
    bool KnockedOut = false, Cutoff = false;
    // Practice
    std::string DiffToFastest, DiffToAhead;

    // Session statistics
    std::array<std::optional<Millis>, 3> BestSectors;
    std::array<std::optional<int>, 4> BestSpeeds;
};

} // namespace SessionGen
