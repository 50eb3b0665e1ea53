// The fictional closed circuit: centre line, elevation, racing speed profile and the timing points on it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace SessionGen {

struct TrackPoint {
    double X, Y, Z; // metres
    double Heading; // radians, direction of travel
};

struct SpeedTrapPoint {
    std::string Name; // I1, I2, FL, ST
    double Distance;  // metres from the timing line
};

struct DrsZone {
    double Detection;
    double Start;
    double End;
};

struct Corner {
    int Number;
    double Distance;
};

class Circuit {
public:
    static constexpr int SectorCount = 3;
    static constexpr std::array<int, SectorCount> SegmentsPerSector = {7, 9, 8};
    static constexpr double PitSpeed = 80.0 / 3.6;   // m/s
    static constexpr double PitLaneOffset = 18.0;    // metres to the right of the track
    static constexpr double MetresPerFeedUnit = 0.1; // the position feed counts decimetres

    static const Circuit& Velmora();

    [[nodiscard]] double Length() const { return length; }
    [[nodiscard]] double Wrap(double distance) const;
    [[nodiscard]] TrackPoint At(double distance) const;
    // Point in the pit lane at that distance (the lane runs beside the main straight).
    [[nodiscard]] TrackPoint PitLaneAt(double distance) const;
    [[nodiscard]] double RacingSpeed(double distance) const; // m/s of a reference car
    [[nodiscard]] double Acceleration(double speed) const;   // m/s^2 available at that speed
    [[nodiscard]] double TopSpeed() const { return topSpeed; }
    [[nodiscard]] double ReferenceLapTime() const { return referenceLap; } // seconds

    // Mini-sector boundaries as distances: boundary k ends segment k (counted over the whole lap);
    // the last one is the lap length.
    [[nodiscard]] const std::vector<double>& SegmentEnds() const { return segmentEnds; }
    [[nodiscard]] int SectorOfSegment(int segment) const;
    [[nodiscard]] int FirstSegmentOfSector(int sector) const;
    [[nodiscard]] double SectorEnd(int sector) const;
    [[nodiscard]] const std::vector<SpeedTrapPoint>& SpeedTraps() const { return traps; }
    [[nodiscard]] const std::vector<DrsZone>& DrsZones() const { return drsZones; }
    [[nodiscard]] const std::vector<Corner>& Corners() const { return corners; }
    [[nodiscard]] int CornerNear(double distance) const;
    [[nodiscard]] bool InDrsZone(double distance) const;
    [[nodiscard]] bool InDrsApproach(double distance) const; // between a detection point and its zone

    [[nodiscard]] double PitEntry() const { return pitEntry; }
    [[nodiscard]] double PitExit() const { return pitExit; }
    [[nodiscard]] bool InPitLane(double distance) const;
    [[nodiscard]] double PitBox(int teamIndex) const;
    [[nodiscard]] double GridSlot(int position) const; // negative: behind the timing line

    std::string Name;
    std::string ShortName;
    int Key = 0;

private:
    Circuit() = default;
    void Sample(const std::vector<std::array<double, 2>>& controls);
    void BuildSpeedProfile();
    void PlaceTimingPoints();
    void FindCorners();
    [[nodiscard]] double Interpolate(const std::vector<double>& values, double distance) const;

    double step = 1.0;
    double length = 0;
    double topSpeed = 0;
    double referenceLap = 0;
    double pitEntry = 0, pitExit = 0;
    std::vector<double> xs, ys, zs, headings, curvature, speed;
    std::vector<double> segmentEnds;
    std::vector<SpeedTrapPoint> traps;
    std::vector<DrsZone> drsZones;
    std::vector<Corner> corners;
};

} // namespace SessionGen
