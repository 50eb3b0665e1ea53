/*
 * Moves the cars one step along the track and reports the markers they passed. Advance works out
 * the speed each car would like, FollowTraffic adjusts it for the car ahead, and Move covers the
 * distance and calls OnMarker, which changes pit and DRS state. Car.Distance keeps growing over
 * the laps, and wrapping it gives the place on the lap. The speeds must be known for the whole
 * field before traffic is applied, since cars are compared with each other.
 */
#include "tools/sessiongen/Motion.h"

#include "tools/sessiongen/Pace.h"
#include "tools/sessiongen/World.h"

#include <algorithm>
#include <cmath>

namespace SessionGen {
namespace {

constexpr double FollowGap = 12.0; // metres at which a car is held up by the one ahead
constexpr double QueueGap = 25.0;  // metres between cars queued behind the safety car
constexpr int PassingSteps = 10;   // steps a pass takes, during which the pair does not interact

// Finished cars still drive, so that they can get back to their box.
bool Moves(const Car& car) {
    return car.State == Activity::Running || car.State == Activity::Finished;
}

} // namespace

Motion::Motion(World& world_, Random random_)
    : world(world_)
    , random(random_) {
    const auto& track = world.Track;
    const auto& ends = track.SegmentEnds();
    for (size_t k = 0; k < ends.size(); ++k)
        markers.push_back({ends[k], MarkerKind::SegmentEnd, int(k)});
    const auto& traps = track.SpeedTraps();
    for (size_t k = 0; k < traps.size(); ++k)
        markers.push_back({traps[k].Distance, MarkerKind::Trap, int(k)});
    markers.push_back({track.PitEntry(), MarkerKind::PitEntry, 0});
    markers.push_back({track.PitExit(), MarkerKind::PitExit, 0});
    for (size_t team = 0; team < world.Field.Teams.size(); ++team)
        markers.push_back({track.PitBox(int(team)), MarkerKind::Box, int(team)});
    const auto& zones = track.DrsZones();
    for (size_t k = 0; k < zones.size(); ++k)
        markers.push_back({zones[k].Detection, MarkerKind::DrsDetection, int(k)});
    // Move walks the markers in this order, so a car meets them as it would on track; markers at
    // the same distance keep the order they were added in.
    std::stable_sort(markers.begin(), markers.end(),
                     [](auto& a, auto& b) { return a.Distance < b.Distance; });
}

std::vector<Crossing> Motion::Advance(Millis now, Millis step) {
    std::vector<double> targets(world.Cars.size(), 0.0);
    for (auto& car : world.Cars) {
        const double s = world.Track.Wrap(car.Distance);
        // In a race the flap depends on the gap taken at the last detection point, in other
        // sessions on the car being on a push lap.
        car.DrsOpen = world.Session.DrsEnabled && Moves(car) && !car.InPitLane && world.Track.InDrsZone(s) &&
                      (world.Plan.IsRace() ? car.DrsEligible : car.Mode == Style::Push);
        targets[car.Index] = TargetSpeed(car);
    }
    FollowTraffic(targets);

    std::vector<Crossing> crossings;
    const double dt = double(step) / 1000.0;
    for (auto& car : world.Cars) {
        // The test uses the start of the step: a stop ending at 10,100 ms still holds the car in
        // the step from 10,000, and it leaves in the one from 10,250.
        if (!Moves(car) || car.StationaryUntil > now) {
            car.Speed = 0;
            continue;
        }
        // Acceleration limits gains in speed only; a lower target is taken at once.
        const double accelerated = car.Speed + world.Track.Acceleration(car.Speed) * dt;
        car.Speed = std::max(0.0, std::min(targets[car.Index], accelerated));
        Move(car, now, step, crossings);
    }
    // Crossings were collected car by car, so they are put in time order for the timekeeper and
    // classification.
    std::stable_sort(crossings.begin(), crossings.end(), [](auto& a, auto& b) { return a.Time < b.Time; });
    return crossings;
}

double Motion::TargetSpeed(const Car& car) const {
    if (!Moves(car)) return 0;
    const auto& track = world.Track;
    const double s = track.Wrap(car.Distance);
    // The pit lane speed ignores pace, DRS and flags.
    if (car.InPitLane) return Circuit::PitSpeed;
    const double racing = track.RacingSpeed(s);
    double v = racing / PaceFactor(car, world);
    if (car.DrsOpen) v = std::min(v * 1.035, track.TopSpeed() * 1.03);
    // The cap comes from the track's racing speed, not from the car's own pace, so at 80 the cars
    // may do 48 and a car already slower is unaffected.
    if (world.Session.SafetyCar()) v = std::min(v, racing * 0.6);
    if (world.Session.VirtualSafetyCar()) v = std::min(v, racing * 0.68);
    const auto& yellow = world.Session.YellowSectors;
    if (!yellow.empty()) {
        const auto& ends = track.SegmentEnds();
        // Yellow sectors are segment numbers counted from 1. With ends at 300 and 700, a car at
        // 450 is in sector 2, as is one exactly at 300.
        const int sector = int(std::upper_bound(ends.begin(), ends.end(), s) - ends.begin()) + 1;
        if (std::find(yellow.begin(), yellow.end(), sector) != yellow.end()) v *= 0.985;
    }
    return v;
}

void Motion::FollowTraffic(std::vector<double>& targets) {
    const auto& track = world.Track;
    std::vector<int> queue;
    for (auto& car : world.Cars) {
        car.Lapped = false;
        if (car.PassingTicks > 0) --car.PassingTicks;
        if (Moves(car) && !car.InPitLane) queue.push_back(car.Index);
    }
    if (queue.size() < 2) return;
    // Sorted by place on the lap, furthest first and regardless of laps done, so neighbours in the
    // queue are neighbours on track.
    std::sort(queue.begin(), queue.end(), [&](int a, int b) {
        return track.Wrap(world.Cars[a].Distance) > track.Wrap(world.Cars[b].Distance);
    });
    const size_t n = queue.size();
    for (size_t i = 0; i < n; ++i) {
        Car& car = world.Cars[queue[i]];
        // The first car follows the last one across the line: with three cars, index 0 looks at
        // index 2.
        const Car& ahead = world.Cars[queue[(i + n - 1) % n]];
        const double gap = track.Wrap(ahead.Distance - car.Distance);
        // The gap in seconds uses at least 10 m/s, so a standing car does not divide by zero; 12
        // metres then count as 1.2 s.
        car.GapAhead = gap / std::max(car.Speed, 10.0);
        // The car is behind on track but over half a lap further in total. On a 5,000 m lap,
        // 20,000 against 15,050 is lapping with a gap of 50 m.
        const bool lapping = car.Distance - ahead.Distance > track.Length() / 2;
        if (lapping && car.GapAhead < 1.2) world.Cars[ahead.Index].Lapped = true;
        // Targets ahead in the queue are already limited by this loop, so one slow car holds up a
        // whole train. The first car's neighbour has not been handled yet, so its current speed is
        // used.
        const double aheadSpeed = i == 0 ? ahead.Speed : targets[ahead.Index];
        double& target = targets[car.Index];

        if (world.Session.SafetyCar()) {
            if (world.Position(car.Index) == 1) continue;
            // Under 25 m the car matches the one ahead, and from 25 to 50 m it keeps its target.
            // Beyond that it catches up at 1.4 times the target, but no faster than its own pace:
            // a target of 48 becomes 67.2.
            if (gap < QueueGap)
                target = std::min(target, aheadSpeed);
            else if (gap > 2 * QueueGap)
                target = std::min(track.RacingSpeed(track.Wrap(car.Distance)) / PaceFactor(car, world),
                                  target * 1.4);
            continue;
        }
        if (gap >= FollowGap || target <= aheadSpeed || car.PassingTicks > 0) continue;
        double chance = 0.5; // outside races cars let faster ones by
        if (world.Plan.IsRace() && ahead.State != Activity::Finished && !world.Session.VirtualSafetyCar()) {
            // A car 2% faster adds 0.08; with DRS open that makes 0.012 + 0.2 + 0.08 = 0.292. The
            // draw is repeated in each step in which the car is held up.
            chance = 0.012 + (car.DrsOpen ? 0.2 : 0.0) + (lapping ? 0.45 : 0.0) +
                     std::clamp((target / std::max(aheadSpeed, 1.0) - 1.0) * 4.0, 0.0, 0.15);
        } else if (world.Session.VirtualSafetyCar()) {
            chance = 0.0;
        }
        if (random.Chance(chance))
            car.PassingTicks = PassingSteps;
        else
            target = std::min(target, aheadSpeed);
    }
}

void Motion::Move(Car& car, Millis now, Millis step, std::vector<Crossing>& out) {
    const auto& track = world.Track;
    const double dt = double(step) / 1000.0;
    const double from = car.Distance;
    double to = from + car.Speed * dt;
    if (to <= from) return;
    const double length = track.Length();
    // A step can run over the line, so the markers of both laps are checked. Rounding down also
    // places a car that starts behind the line, at a negative distance, in lap -1.
    const auto firstLap = static_cast<long long>(std::floor(from / length));
    const auto lastLap = static_cast<long long>(std::floor(to / length));
    for (long long lap = firstLap; lap <= lastLap; ++lap) {
        for (const auto& marker : markers) {
            const double at = double(lap) * length + marker.Distance;
            // The start is excluded and the end included, so a marker exactly on a step boundary
            // is reported once, and a car stopped at its box does not trigger the box again on
            // leaving.
            if (at <= from || at > to) continue;
            // Assumes constant speed within the step: going from 990 to 1,010, a marker at 1,000
            // is hit 125 ms into a 250 ms step.
            const Millis time =
                now + static_cast<Millis>(std::llround(double(step) * (at - from) / (to - from)));
            // Runs before the crossing is stored, so the stored pit flag is the one after the
            // marker: set at a pit entry that is taken, cleared at the exit. The stored speed is
            // still the one before stopping.
            const bool stopped = OnMarker(car, marker, time);
            out.push_back({car.Index, marker.Kind, marker.Index, time, car.Speed, at, car.InPitLane});
            if (stopped) {
                // The rest of the step is dropped, so markers beyond the box wait for a later
                // step.
                car.Distance = at;
                car.Speed = 0;
                return;
            }
        }
    }
    car.Distance = to;
}

bool Motion::OnMarker(Car& car, const Marker& marker, Millis at) {
    switch (marker.Kind) {
    case MarkerKind::PitEntry:
        // The request to pit is used up here, while the two box flags stay set until the car
        // reaches its box.
        if (car.WantsPit || car.ParkAtBox || car.StopAtBox) {
            car.InPitLane = true;
            car.WantsPit = false;
        }
        return false;
    case MarkerKind::PitExit:
        car.InPitLane = false;
        return false;
    case MarkerKind::DrsDetection:
        car.DrsEligible = world.Session.DrsEnabled && car.GapAhead < 1.0;
        return false;
    case MarkerKind::Box:
        // Box markers are also passed by cars on track and by other teams' cars, and neither may
        // stop.
        if (!car.InPitLane || marker.Index != car.Team) return false;
        if (car.ParkAtBox) {
            car.ParkAtBox = false;
            // Retiring takes precedence over having finished.
            car.State = car.RetireInPit                   ? Activity::Retired
                        : car.State == Activity::Finished ? Activity::Parked
                                                          : Activity::Garage;
            return true;
        }
        if (car.StopAtBox) {
            car.StopAtBox = false;
            // Counted from the moment the car reached the box, not from the end of the step.
            car.StationaryUntil = at + StopDuration(car);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Adds any penalty to the stop and clears it, so it is served once. A stop of 2.2 s with a penalty
// of 5,000 takes 7,200 ms; about one stop in 25 is 3 to 8 s slower.
Millis Motion::StopDuration(Car& car) {
    double seconds = 2.0 + std::abs(random.Normal(0, 0.35));
    if (random.Chance(0.04)) seconds += random.Uniform(3, 8);
    const Millis penalty = car.Penalty;
    car.Penalty = 0;
    return static_cast<Millis>(seconds * 1000) + penalty;
}

} // namespace SessionGen
