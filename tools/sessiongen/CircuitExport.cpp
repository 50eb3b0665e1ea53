/*
 * Converts a circuit into a JSON drawing: an outline of roughly ten-metre points plus sectors,
 * traps, corners, DRS zones and the pit lane. Places on the track are tied to the outline by point
 * index, so the helpers for count, spacing and index must agree with the loop that emits the
 * points. Coordinates pass through FeedUnits, which gives them the scale and rounding of the
 * position feed. Writing the file is a thin step on top of the JSON value.
 */
#include "tools/sessiongen/CircuitExport.h"

#include "tools/sessiongen/Circuit.h"
#include "tools/sessiongen/FileOutput.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>

namespace SessionGen {
namespace json = boost::json;

namespace {

constexpr double OutlineStep = 10.0; // metres between exported points, about

// Evenly spaced points all round, so that the last one is as far from the first as from its neighbour.
int PointCount(const Circuit& circuit) {
    // Rounding the count and then stretching the spacing avoids a short gap at the end: 4324 m
    // gives 432 points, each about 10.009 m apart.
    return static_cast<int>(std::lround(circuit.Length() / OutlineStep));
}

double Spacing(const Circuit& circuit) {
    return circuit.Length() / PointCount(circuit);
}

// The modulo maps the lap length to point 0, so the end of the lap and its start share an index.
// Distances are expected to be non-negative.
int PointIndex(const Circuit& circuit, double distance) {
    return static_cast<int>(std::lround(distance / Spacing(circuit))) % PointCount(circuit);
}

json::array Xyz(const TrackPoint& p) {
    return {FeedUnits(p.X), FeedUnits(p.Y), FeedUnits(p.Z)};
}

// X and Y come from the exact distance, while Point is the nearest outline point, so the two can
// lie up to half a spacing apart.
json::object Marker(const Circuit& circuit, double distance) {
    const auto p = circuit.At(distance);
    return {{"Distance", std::lround(distance)},
            {"Point", PointIndex(circuit, distance)},
            {"X", FeedUnits(p.X)},
            {"Y", FeedUnits(p.Y)}};
}

} // namespace

// Rounds to the nearest tenth of a metre: 12.34 m becomes 123.
int FeedUnits(double metres) {
    return static_cast<int>(std::lround(metres / Circuit::MetresPerFeedUnit));
}

json::value CircuitOutline(const Circuit& circuit) {
    json::array points;
    // The limits start far outside any coordinate, so the first point replaces all four. Bounds
    // cover the track outline but not the pit lane.
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (int i = 0; i < PointCount(circuit); ++i) {
        const auto p = circuit.At(i * Spacing(circuit));
        points.push_back(Xyz(p));
        minX = std::min(minX, FeedUnits(p.X)), maxX = std::max(maxX, FeedUnits(p.X));
        minY = std::min(minY, FeedUnits(p.Y)), maxY = std::max(maxY, FeedUnits(p.Y));
    }
    json::array pitLane;
    const double lane = circuit.Wrap(circuit.PitExit() - circuit.PitEntry());
    // Steps from entry to exit by a fixed ten metres and includes the end: a 700 m lane gives 71
    // points. The distance may run past the lap length, which PitLaneAt wraps.
    for (double s = 0; s <= lane; s += OutlineStep)
        pitLane.push_back(Xyz(circuit.PitLaneAt(circuit.PitEntry() + s)));

    json::array sectors;
    double start = 0;
    for (int sector = 0; sector < Circuit::SectorCount; ++sector) {
        json::array segments;
        const int first = circuit.FirstSegmentOfSector(sector);
        double segmentStart = start;
        // Here k restarts in each sector while SegmentEnds is counted over the lap, hence first +
        // k. Each segment starts where the last one ended, and the final End of the lap is index
        // 0. Segment numbers count from 0, sector numbers from 1.
        for (int k = 0; k < Circuit::SegmentsPerSector[sector]; ++k) {
            const double end = circuit.SegmentEnds()[first + k];
            segments.push_back({{"Number", k},
                                {"Start", PointIndex(circuit, segmentStart)},
                                {"End", PointIndex(circuit, end)}});
            segmentStart = end;
        }
        const double end = circuit.SectorEnd(sector);
        sectors.push_back({{"Number", sector + 1},
                           {"Start", PointIndex(circuit, start)},
                           {"End", PointIndex(circuit, end)},
                           {"Segments", std::move(segments)}});
        start = end;
    }
    json::array traps;
    for (const auto& trap : circuit.SpeedTraps()) {
        auto marker = Marker(circuit, trap.Distance);
        marker.emplace("Name", trap.Name);
        traps.push_back(std::move(marker));
    }
    json::array corners;
    for (const auto& corner : circuit.Corners()) {
        auto marker = Marker(circuit, corner.Distance);
        marker.emplace("Number", corner.Number);
        corners.push_back(std::move(marker));
    }
    json::array drs;
    for (const auto& zone : circuit.DrsZones())
        drs.push_back({{"Detection", Marker(circuit, zone.Detection)},
                       {"Start", Marker(circuit, zone.Start)},
                       {"End", Marker(circuit, zone.End)}});

    // The same position as the first entry of Points, with the direction of travel in whole
    // degrees.
    const auto startPoint = circuit.At(0);
    return {{"Name", circuit.Name},
            {"ShortName", circuit.ShortName},
            {"CircuitKey", circuit.Key},
            {"Units", "decimetres"},
            {"Length", std::lround(circuit.Length())},
            {"Bounds", {{"MinX", minX}, {"MinY", minY}, {"MaxX", maxX}, {"MaxY", maxY}}},
            {"StartPoint",
             {{"Point", 0},
              {"X", FeedUnits(startPoint.X)},
              {"Y", FeedUnits(startPoint.Y)},
              {"Heading", std::lround(startPoint.Heading * 180 / 3.14159265358979)}}},
            {"Points", std::move(points)},
            {"Sectors", std::move(sectors)},
            {"SpeedTraps", std::move(traps)},
            {"Corners", std::move(corners)},
            {"DrsZones", std::move(drs)},
            {"PitLane", std::move(pitLane)}};
}

void WriteCircuitOutline(const Circuit& circuit, const std::filesystem::path& file) {
    WriteTextFile(file, PrettyJson(CircuitOutline(circuit)));
}

} // namespace SessionGen
