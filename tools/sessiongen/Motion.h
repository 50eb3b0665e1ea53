// Moves every car by one step along the circuit: speeds from the racing line and the car's pace, the
// start, the pit lane and its stops, running in traffic, and the timing points each car passes.
#pragma once

#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TimeText.h"

#include <vector>

namespace SessionGen {

struct Car;
struct World;

enum class MarkerKind { SegmentEnd, Trap, PitEntry, PitExit, Box, DrsDetection };

struct Crossing {
    int Car = 0;
    MarkerKind Kind = MarkerKind::SegmentEnd;
    int Index = 0;       // segment, trap, box (team) or zone number
    Millis Time = 0;     // exact, interpolated within the step
    double Speed = 0;    // m/s
    double Distance = 0; // cumulative distance of the marker
    bool InPitLane = false;
};

class Motion {
public:
    Motion(World& world, Random random);

    // Moves the cars from `now` to `now + step`; the crossings come in time order.
    std::vector<Crossing> Advance(Millis now, Millis step);

private:
    struct Marker {
        double Distance;
        MarkerKind Kind;
        int Index;
    };

    [[nodiscard]] double TargetSpeed(const Car& car) const;
    void FollowTraffic(std::vector<double>& targets);
    void Move(Car& car, Millis now, Millis step, std::vector<Crossing>& out);
    bool OnMarker(Car& car, const Marker& marker, Millis at); // true when the car stopped there
    [[nodiscard]] Millis StopDuration(Car& car);

    World& world;
    Random random;
    std::vector<Marker> markers;
};

} // namespace SessionGen
