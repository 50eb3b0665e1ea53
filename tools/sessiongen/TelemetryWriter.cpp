/*
 * Samples every car once per step and sends the samples in batches as two compressed JSON streams,
 * one for positions and one for car channels. Update appends a sample to both buffers, Flush
 * writes them out once SamplesPerFrame have gathered, and Finish writes what is left. Both buffers
 * grow and empty together, so the length of carEntries speaks for both. Pedal values come from the
 * speed change since the sample before, which lastSpeed carries from one sample to the next.
 */
#include "tools/sessiongen/TelemetryWriter.h"

#include "tools/sessiongen/CircuitExport.h"
#include "tools/sessiongen/World.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cmath>

namespace SessionGen {
namespace json = boost::json;

namespace {

// Lowest speed (km/h) of each gear, first to eighth.
constexpr std::array<double, 8> GearFrom = {0, 95, 130, 165, 200, 235, 270, 300};
// Eighth gear has no next gear to bound it, so this closes its band when the revs are
// interpolated.
constexpr double TopOfEighth = 350;

struct Offset {
    double Right, Ahead;
};

// Heading is an angle from the X axis towards Y: at heading 0, one unit ahead adds 1 to X and one
// unit right takes 1 from Y.
TrackPoint Shift(TrackPoint p, Offset o) {
    p.X += std::sin(p.Heading) * o.Right + std::cos(p.Heading) * o.Ahead;
    p.Y += -std::cos(p.Heading) * o.Right + std::sin(p.Heading) * o.Ahead;
    return p;
}

} // namespace

TelemetryWriter::TelemetryWriter(World& world_, const std::filesystem::path& folder_, Random random_)
    : TopicWriter(world_, folder_)
    , positions(AddCompressed("Position.z"))
    , carData(AddCompressed("CarData.z"))
    , random(random_)
    , lastSpeed(world_.Cars.size(), 0.0) {}

json::object TelemetryWriter::PositionOf(const Car& car) {
    const auto& track = world.Track;
    TrackPoint p;
    if (car.State == Activity::Grid) {
        // Position 1 gives slot 0 and stands 3 to the left of the line, position 2 gives slot 1
        // and stands 3 to the right.
        const int slot = world.Position(car.Index) - 1;
        p = Shift(track.At(car.Distance), {slot % 2 == 0 ? -3.0 : 3.0, 0});
    } else if (car.State == Activity::Garage || car.State == Activity::Parked ||
               (car.State == Activity::Retired && car.InPitLane)) {
        // Team mates share a box: one car sits a little ahead of the other, inside the garage.
        const bool second = car.Index % 2 == 1;
        // Car 4 gets -5 and car 5 gets +5, which relies on team mates having neighbouring indexes,
        // the even one first.
        p = Shift(track.PitLaneAt(car.Distance), {6.0, second ? 5.0 : -5.0});
    } else if (car.InPitLane) {
        p = track.PitLaneAt(car.Distance);
    } else {
        p = track.At(car.Distance);
    }
    // Standing cars get no noise, so their reported position does not wander.
    if (car.Speed > 0) {
        // The position feed is not surveyed to the centimetre.
        p.X += random.Normal(0, 0.25);
        p.Y += random.Normal(0, 0.25);
    }
    const auto& timing = world.Timing[car.Index];
    const char* status = timing.Retired && timing.Stopped ? "OffTrack" : "OnTrack";
    return {{"Status", status}, {"X", FeedUnits(p.X)}, {"Y", FeedUnits(p.Y)}, {"Z", FeedUnits(p.Z)}};
}

// Call this once per car and sample: it overwrites lastSpeed, and a second call would see no speed
// change.
json::object TelemetryWriter::ChannelsOf(const Car& car) {
    const double v = car.Speed;
    const double previous = lastSpeed[car.Index];
    lastSpeed[car.Index] = v;
    const bool engineOn = car.State == Activity::Running || car.State == Activity::Finished;
    const double kmh = v * 3.6;
    int gear = 0, rpm = 0, throttle = 0, brake = 0, drs = 0;
    if (engineOn && kmh >= 1) {
        // The first bound above the speed gives the gear: at 180 km/h that is 200 at index 4, so
        // fourth gear with the band 165 to 200, and 8200 + 3600 * 15/35, about 9743 rpm before
        // noise. Since the first bound is 0, the gear is at least 1 and gear - 1 is a valid index.
        gear = int(std::upper_bound(GearFrom.begin(), GearFrom.end(), kmh) - GearFrom.begin());
        const double from = GearFrom[gear - 1], to = gear < 8 ? GearFrom[gear] : TopOfEighth;
        rpm = int(std::lround(8200 + 3600 * std::clamp((kmh - from) / (to - from), 0.0, 1.0) +
                              random.Normal(0, 90)));
        const double change = v - previous;
        if (change < -1.0) {
            brake = 100;
        } else if (change > 0.3 || kmh > 290) {
            // Near top speed a car hardly gains any more, so above 290 km/h full throttle is
            // reported without a rise in speed.
            throttle = 100;
        } else {
            throttle = std::clamp(int(std::lround(45 + 40 * (kmh / 300) + random.Normal(0, 6))), 0, 100);
        }
        if (car.InPitLane) throttle = std::min(throttle, 35);
    } else if (engineOn) {
        // Below 1 km/h the engine idles in gear 0 with both pedals at zero; with the engine off
        // the revs stay at zero too.
        rpm = int(std::lround(4200 + random.Normal(0, 60)));
    }
    if (car.DrsOpen)
        drs = 12;
    else if (world.Session.DrsEnabled && car.DrsEligible && engineOn && !car.InPitLane &&
             world.Track.InDrsApproach(car.Distance))
        drs = 8;
    return {{"0", rpm}, {"2", int(std::lround(kmh))}, {"3", gear}, {"4", throttle}, {"5", brake},
            {"45", drs}};
}

void TelemetryWriter::Sample(Millis now) {
    json::object entries, cars;
    for (const auto& car : world.Cars) {
        entries[car.Who->RacingNumber] = PositionOf(car);
        cars[car.Who->RacingNumber] = json::object{{"Channels", ChannelsOf(car)}};
    }
    // One jitter moves the two stamps in opposite directions: 15 puts the position at +15 ms and
    // the car data at -7 ms.
    const Millis jitter = random.Int(-20, 20);
    positionBlocks.push_back(
        json::object{{"Timestamp", FormatUtc(world.Utc(now + jitter))}, {"Entries", std::move(entries)}});
    carEntries.push_back(
        json::object{{"Utc", FormatUtc(world.Utc(now - jitter / 2))}, {"Cars", std::move(cars)}});
}

// The first frame holds a single sample. Write empties the buffers, so Finish needs lastSample
// only after an Update has set it.
void TelemetryWriter::Start(Millis at) {
    Sample(at);
    Write(at);
}

void TelemetryWriter::Update(Millis now) {
    Sample(now);
    lastSample = now;
}

void TelemetryWriter::Flush(Millis now) {
    if (carEntries.size() >= SamplesPerFrame) Write(now);
}

void TelemetryWriter::Finish() {
    if (!carEntries.empty()) Write(lastSample);
    TopicWriter::Finish();
}

void TelemetryWriter::Write(Millis at) {
    positions.Write(at, json::object{{"Position", std::move(positionBlocks)}});
    carData.Write(at, json::object{{"Entries", std::move(carEntries)}});
    // The arrays were moved from, so they get a fresh value and the count in Flush starts again at
    // zero.
    positionBlocks = json::array();
    carEntries = json::array();
}

} // namespace SessionGen
