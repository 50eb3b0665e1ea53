// Turns the timing points the cars pass into what the timing screens show: mini-sector states, sector
// and lap times with personal and overall bests, speed-trap readings, pit flags and session statistics.
#pragma once

#include "tools/sessiongen/Motion.h"
#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TimeText.h"

#include <array>
#include <optional>
#include <vector>

namespace SessionGen {

struct World;

class Timekeeper {
public:
    Timekeeper(World& world, Random random);

    // Starts timing a lap (the race start, or a car leaving its garage on an out lap).
    void OpenLap(int car, Millis at, bool outLap);
    void StopTiming(int car); // the car is done: no more laps are timed for it
    void Process(const std::vector<Crossing>& crossings);
    void Update(Millis now); // timed flags such as leaving the pits

    // Race: the time a car passed a sector end on a lap, used for gaps.
    [[nodiscard]] std::optional<Millis> PassTime(int car, int lap, int sector) const;
    [[nodiscard]] int Progress(int car) const { return cars[car].Progress; }
    [[nodiscard]] Millis LastPass(int car) const { return cars[car].LastPass; }

private:
    struct CarClock {
        bool Open = false;
        bool OutLap = false;
        bool TouchedPitLane = false;
        Millis LapStart = 0, SectorStart = 0, SegmentStart = 0;
        std::vector<std::optional<Millis>> BestSegment;
        std::array<std::optional<Millis>, 3> BestSector;
        std::optional<Millis> BestLap;
        std::array<std::optional<int>, 4> BestTrap;
        std::vector<std::array<Millis, 3>> Passes; // per lap, sector end times (0 = not passed)
        int Progress = 0;                          // timing points passed in the race
        Millis LastPass = 0;
        Millis PitOutUntil = 0;
    };

    void OnSegment(const Crossing& c);
    void OnSector(const Crossing& c, int sector);
    void OnLine(const Crossing& c);
    void OnTrap(const Crossing& c);
    void OnPitEntry(const Crossing& c);
    void OnPitExit(const Crossing& c);

    World& world;
    Random random;
    std::vector<CarClock> cars;
    std::vector<std::optional<Millis>> bestSegment;
    std::array<std::optional<Millis>, 3> bestSector;
    std::optional<Millis> bestLap;
    std::array<std::optional<int>, 4> bestTrap;
};

} // namespace SessionGen
