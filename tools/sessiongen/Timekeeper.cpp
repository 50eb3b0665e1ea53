/*
 * Works through the crossings of each step and updates the timing that world shows for the cars. A
 * segment end may close a sector, and the end of the last sector closes the lap, which is then
 * appended to world.Laps as a LapEvent. Each car's clock holds its start times and personal bests,
 * while the members beside it hold the bests of the whole field. Segments and traps count only
 * after OpenLap, and a car's crossings must come in time order, since each time is the difference
 * from an earlier pass.
 */
#include "tools/sessiongen/Timekeeper.h"

#include "tools/sessiongen/World.h"

#include <algorithm>
#include <cmath>

namespace SessionGen {
namespace {

constexpr Millis PitOutShown = 10'000;
constexpr double DeletedLapChance = 0.04;

// A missing best is beaten by any time. An equal time does not beat it, so whoever set it first
// keeps it.
bool Better(Millis value, const std::optional<Millis>& best) {
    return !best || value < *best;
}

} // namespace

Timekeeper::Timekeeper(World& world_, Random random_)
    : world(world_)
    , random(random_)
    , cars(world_.Cars.size())
    , bestSegment(world_.Track.SegmentEnds().size()) {
    // The per-car lists need one slot per segment before the first crossing, as OnSegment indexes
    // them directly.
    for (auto& clock : cars)
        clock.BestSegment.resize(bestSegment.size());
}

// An out lap starts with the pit lane touched, so its first segment shows as pit lane and cannot
// become a best.
void Timekeeper::OpenLap(int car, Millis at, bool outLap) {
    auto& clock = cars[car];
    clock.Open = true;
    clock.OutLap = outLap;
    clock.TouchedPitLane = outLap;
    clock.LapStart = clock.SectorStart = clock.SegmentStart = at;
}

// Segments and traps are dropped from now on, but pit entry and exit do not look at Open and still
// update their flags.
void Timekeeper::StopTiming(int car) {
    cars[car].Open = false;
}

void Timekeeper::Process(const std::vector<Crossing>& crossings) {
    for (const auto& c : crossings) {
        switch (c.Kind) {
        case MarkerKind::SegmentEnd:
            OnSegment(c);
            break;
        case MarkerKind::Trap:
            OnTrap(c);
            break;
        case MarkerKind::PitEntry:
            OnPitEntry(c);
            break;
        case MarkerKind::PitExit:
            OnPitExit(c);
            break;
        default:
            break;
        }
    }
}

void Timekeeper::Update(Millis now) {
    for (size_t i = 0; i < cars.size(); ++i) {
        auto& timing = world.Timing[i];
        if (timing.PitOut && now >= cars[i].PitOutUntil) {
            timing.PitOut = false;
            world.MarkChanged(int(i));
        }
    }
}

std::optional<Millis> Timekeeper::PassTime(int car, int lap, int sector) const {
    const auto& passes = cars[car].Passes;
    // Laps count from zero here. A lap not reached and a sector still at 0 both give no time; the
    // sector itself is not checked and must be 0 to 2.
    if (lap < 0 || lap >= int(passes.size()) || passes[lap][sector] == 0) return std::nullopt;
    return passes[lap][sector];
}

void Timekeeper::OnSegment(const Crossing& c) {
    auto& clock = cars[c.Car];
    // Crossings at or before distance zero end no segment, so a car starting behind the line is
    // not timed for reaching it.
    if (!clock.Open || c.Distance <= 0) return;
    const auto& track = world.Track;
    const int segment = c.Index;
    const Millis time = c.Time - clock.SegmentStart;
    clock.SegmentStart = c.Time;
    // A segment counts as pit lane if it ends there or if the lane was touched on the way. The
    // flag then restarts from where the car is now, so it carries into the next segment only while
    // the car is still in the lane.
    const bool pit = c.InPitLane || clock.TouchedPitLane;
    clock.TouchedPitLane = c.InPitLane;

    int status = SegmentStatus::Completed;
    if (pit) {
        status = SegmentStatus::PitLane;
    } else if (Better(time, bestSegment[segment])) {
        status = SegmentStatus::OverallBest;
        // An overall best is also a personal one, so both are stored.
        bestSegment[segment] = clock.BestSegment[segment] = time;
    } else if (Better(time, clock.BestSegment[segment])) {
        status = SegmentStatus::PersonalBest;
        clock.BestSegment[segment] = time;
    }
    const int sector = track.SectorOfSegment(segment);
    auto& shown = world.Timing[c.Car].Sectors[sector];
    shown.Segments[segment - track.FirstSegmentOfSector(sector)] = status;
    world.MarkChanged(c.Car);

    ++clock.Progress;
    clock.LastPass = c.Time;
    world.Cars[c.Car].SegmentNoise = 1.0 + random.Normal(0, 0.004);
    const bool sectorEnd =
        segment == track.FirstSegmentOfSector(sector) + Circuit::SegmentsPerSector[sector] - 1;
    if (sectorEnd) {
        // The sector must be closed before the lap: OnSector files the pass under the old lap
        // count, which OnLine then raises.
        OnSector(c, sector);
        if (sector == Circuit::SectorCount - 1) OnLine(c);
    }
}

void Timekeeper::OnSector(const Crossing& c, int sector) {
    auto& clock = cars[c.Car];
    auto& timing = world.Timing[c.Car];
    const Millis time = c.Time - clock.SectorStart;
    clock.SectorStart = c.Time;

    // The later sectors keep showing the last lap until the first sector of the new one is done.
    // Then their times move to Previous and their segments are cleared.
    if (sector == 0) {
        for (int later = 1; later < Circuit::SectorCount; ++later) {
            auto& s = timing.Sectors[later];
            if (s.Value) s.Previous = s.Value;
            s.Value.reset();
            s.PersonalFastest = s.OverallFastest = false;
            std::fill(s.Segments.begin(), s.Segments.end(), SegmentStatus::None);
        }
    }
    auto& shown = timing.Sectors[sector];
    if (shown.Value) shown.Previous = shown.Value;
    shown.Value = time;
    // One pit lane segment keeps the whole sector from becoming a best.
    const bool valid = std::none_of(shown.Segments.begin(), shown.Segments.end(),
                                    [](int s) { return s == SegmentStatus::PitLane; });
    // Both flags are worked out before either best is overwritten below.
    shown.PersonalFastest = valid && Better(time, clock.BestSector[sector]);
    shown.OverallFastest = valid && Better(time, bestSector[sector]);
    if (shown.PersonalFastest) {
        clock.BestSector[sector] = time;
        timing.BestSectors[sector] = time;
        world.RanksChanged = true;
    }
    if (shown.OverallFastest) bestSector[sector] = time;

    const int lap = world.Cars[c.Car].LapsCompleted;
    // LapsCompleted does not yet include this lap, so the first lap goes into row 0. New rows are
    // filled with 0, which PassTime reads as not passed.
    if (int(clock.Passes.size()) <= lap) clock.Passes.resize(lap + 1, {0, 0, 0});
    clock.Passes[lap][sector] = c.Time;
}

void Timekeeper::OnLine(const Crossing& c) {
    auto& clock = cars[c.Car];
    auto& car = world.Cars[c.Car];
    auto& timing = world.Timing[c.Car];
    const Millis time = c.Time - clock.LapStart;
    const bool throughPit =
        std::any_of(timing.Sectors.begin(), timing.Sectors.end(), [](const ShownSector& s) {
            return std::any_of(s.Segments.begin(), s.Segments.end(),
                               [](int v) { return v == SegmentStatus::PitLane; });
        });

    LapEvent lap;
    lap.Car = c.Car;
    lap.Time = c.Time;
    lap.LapTime = time;
    lap.OutLap = clock.OutLap;
    // The order of the tests matters for repeatable output: a random number is drawn only for push
    // laps outside a race that are not out laps.
    lap.Deleted =
        !world.Plan.IsRace() && car.Mode == Style::Push && !clock.OutLap && random.Chance(DeletedLapChance);
    const bool valid = !clock.OutLap && !throughPit && !lap.Deleted;

    ++car.LapsCompleted;
    lap.Lap = car.LapsCompleted;
    timing.NumberOfLaps = car.LapsCompleted;
    // An out lap raises the lap count but leaves the last lap time as it was.
    if (!clock.OutLap) {
        if (timing.LastLap.Value) timing.LastLap.Previous = timing.LastLap.Value;
        timing.LastLap.Value = time;
        lap.PersonalBest = valid && Better(time, clock.BestLap);
        lap.OverallBest = valid && Better(time, bestLap);
        timing.LastLap.PersonalFastest = lap.PersonalBest;
        timing.LastLap.OverallFastest = lap.OverallBest;
    }
    if (lap.PersonalBest) {
        clock.BestLap = time;
        timing.BestLap = {time, car.LapsCompleted};
        world.RanksChanged = true;
    }
    if (lap.OverallBest) bestLap = time;
    const int part = world.Session.Part;
    // Parts count from 1 and their bests from 0; part 0 has no entry and is skipped.
    if (valid && part > 0 && Better(time, timing.PartBest[part - 1].Value)) {
        timing.PartBest[part - 1] = {time, car.LapsCompleted};
        world.RanksChanged = true;
    }
    if (!car.Stints.empty()) {
        auto& stint = car.CurrentStint();
        // Out laps and pit laps also wear the stint's count; only its best lap needs a valid time.
        ++stint.Laps;
        if (valid && Better(time, stint.BestLap))
            stint.BestLap = time, stint.BestLapNumber = car.LapsCompleted;
    }

    clock.OutLap = false;
    // The next lap starts at the crossing's own time, not at the end of the step, so no time is
    // lost between laps.
    clock.LapStart = clock.SectorStart = clock.SegmentStart = c.Time;
    // Only the first sector is cleared here, as OnSector clears the others later. Without this,
    // old pit lane marks would spoil the next lap.
    auto& first = timing.Sectors[0].Segments;
    std::fill(first.begin(), first.end(), SegmentStatus::None);
    car.LapNoise = 1.0 + random.Normal(0, 0.0025);
    world.Laps.push_back(lap);
}

void Timekeeper::OnTrap(const Crossing& c) {
    auto& clock = cars[c.Car];
    if (!clock.Open || c.InPitLane || c.Distance <= 0) return;
    const int kmh = static_cast<int>(std::lround(c.Speed * 3.6));
    auto& shown = world.Timing[c.Car].Speeds[c.Index];
    shown.Value = kmh;
    // Rounded readings are compared, so 320.0 and 320.4 km/h tie and the earlier one stays the
    // best.
    shown.PersonalFastest = !clock.BestTrap[c.Index] || kmh > *clock.BestTrap[c.Index];
    shown.OverallFastest = !bestTrap[c.Index] || kmh > *bestTrap[c.Index];
    if (shown.PersonalFastest) {
        clock.BestTrap[c.Index] = kmh;
        world.Timing[c.Car].BestSpeeds[c.Index] = kmh;
        world.RanksChanged = true;
    }
    if (shown.OverallFastest) bestTrap[c.Index] = kmh;
    world.MarkChanged(c.Car);
}

void Timekeeper::OnPitEntry(const Crossing& c) {
    if (!c.InPitLane) return;
    auto& timing = world.Timing[c.Car];
    // A repeated entry is ignored, so one visit cannot count two stops. A visit counts as a stop
    // only if the car is to halt at its box.
    if (timing.InPit) return;
    timing.InPit = true;
    timing.PitOut = false;
    if (world.Cars[c.Car].StopAtBox) ++timing.NumberOfPitStops;
    cars[c.Car].TouchedPitLane = true;
    world.MarkChanged(c.Car);
}

void Timekeeper::OnPitExit(const Crossing& c) {
    auto& timing = world.Timing[c.Car];
    // Needs a recorded entry and a car back on the track. An exit at 3,600,000 keeps PitOut shown
    // until Update sees 3,610,000.
    if (!timing.InPit || c.InPitLane) return;
    timing.InPit = false;
    timing.PitOut = true;
    cars[c.Car].PitOutUntil = c.Time + PitOutShown;
    cars[c.Car].TouchedPitLane = true;
    world.MarkChanged(c.Car);
}

} // namespace SessionGen
