/*
 * Decides when each car stops, leaves the garage and changes tyres. The Prepare methods fill
 * per-car plans: stop laps with matching tyres for races, queues of runs for the other sessions.
 * Update then fits tyres on stationary cars and releases queued runs, while OnLap steers a running
 * car after each completed lap and OnSafetyCar brings planned stops forward. Decisions are passed
 * on as flags and modes on the shared Car objects.
 */
#include "tools/sessiongen/Strategy.h"

#include "tools/sessiongen/Timekeeper.h"
#include "tools/sessiongen/World.h"

#include <algorithm>
#include <cmath>

namespace SessionGen {
namespace {

constexpr Millis Minute = 60'000;
constexpr double WetForIntermediates = 0.35;
constexpr double WetForFullWets = 0.75;
// Between 0.15 and 0.35 neither change of tyre type is triggered, so small swings in wetness do
// not send cars back and forth.
constexpr double DryForSlicks = 0.15;

// Weights should add up to 1. With 0.35, 0.35 and 0.3, a draw of 0.8 shrinks to 0.45, then 0.10,
// and picks the third choice. If rounding lets the draw pass every weight, the first choice is
// returned.
Compound Pick(Random& random, std::initializer_list<std::pair<Compound, double>> choices) {
    double r = random.Uniform();
    for (const auto& [tyre, weight] : choices) {
        if (r < weight) return tyre;
        r -= weight;
    }
    return choices.begin()->first;
}

} // namespace

// The per-car lists are sized once, so world.Cars must be filled beforehand and Car.Index must
// stay within its size. Starting lastState at Garage keeps the first Update from reporting a
// return to the garage.
Strategy::Strategy(World& world_, Timekeeper& timekeeper_, Random random_)
    : world(world_)
    , timekeeper(timekeeper_)
    , random(random_)
    , stopLaps(world_.Cars.size())
    , stopTyres(world_.Cars.size())
    , runs(world_.Cars.size())
    , lastState(world_.Cars.size(), Activity::Garage) {}

// Reference seconds become milliseconds with 3 % added: 90 s gives 92,700 ms.
Millis Strategy::LapEstimate() const {
    return static_cast<Millis>(world.Track.ReferenceLapTime() * 1030.0);
}

Compound Strategy::WetChoice(Compound dry) const {
    const double wet = world.Sky.Wetness();
    if (wet > WetForFullWets) return Compound::Wet;
    if (wet > WetForIntermediates) return Compound::Intermediate;
    return dry;
}

void Strategy::FitTyres(Car& car, Compound tyre, bool fresh, int age) {
    Stint stint;
    stint.Tyre = tyre;
    stint.New = fresh;
    stint.StartLaps = fresh ? 0 : age;
    car.Stints.push_back(stint);
    world.MarkChanged(car.Index);
}

void Strategy::PrepareRace(const std::vector<int>& grid) {
    const int laps = world.Plan.Laps;
    for (size_t position = 0; position < grid.size(); ++position) {
        Car& car = world.Cars[grid[position]];
        Compound start =
            position < 10
                ? Pick(random, {{Compound::Medium, 0.7}, {Compound::Soft, 0.3}})
                : Pick(random, {{Compound::Soft, 0.35}, {Compound::Medium, 0.35}, {Compound::Hard, 0.3}});
        start = WetChoice(start);
        FitTyres(car, start, position >= 10 || random.Chance(0.5), random.Int(2, 4));
        if (laps < 12) continue; // sprints run without stops
        auto& lapsAt = stopLaps[car.Index];
        auto& tyres = stopTyres[car.Index];
        // For 50 laps, a single stop falls roughly between laps 19 and 27, and two stops around
        // laps 12 to 17 and 29 to 36. The windows do not overlap, so the list stays in ascending
        // order, which the checks of its front entry rely on.
        if (random.Chance(0.6)) {
            lapsAt.push_back(static_cast<int>(std::lround(laps * random.Uniform(0.38, 0.55))));
            tyres.push_back(start == Compound::Hard ? Compound::Medium : Compound::Hard);
        } else {
            lapsAt.push_back(static_cast<int>(std::lround(laps * random.Uniform(0.24, 0.34))));
            lapsAt.push_back(static_cast<int>(std::lround(laps * random.Uniform(0.58, 0.72))));
            tyres.push_back(start == Compound::Hard ? Compound::Medium : Compound::Hard);
            tyres.push_back(random.Chance(0.5) ? Compound::Medium : Compound::Soft);
        }
    }
}

void Strategy::PreparePractice(Millis start, Millis length) {
    const Millis lap = LapEstimate();
    for (auto& car : world.Cars) {
        auto& queue = runs[car.Index];
        Millis leave = start + static_cast<Millis>(random.Uniform(0.5, 6.0) * Minute);
        const Millis end = start + length;
        // No run starts in the last four minutes, or in the last quarter of a session shorter than
        // 16 minutes.
        while (leave < end - std::min<Millis>(4 * Minute, length / 4)) {
            const bool longRun = leave > start + length / 2 && random.Chance(0.4);
            const int push = longRun ? random.Int(8, 14) : random.Int(3, 7);
            const Compound tyre =
                Pick(random, {{Compound::Soft, 0.4}, {Compound::Medium, 0.35}, {Compound::Hard, 0.25}});
            queue.push_back({leave, push, tyre, random.Chance(0.6)});
            // The extra 2.4 laps allow for driving out and back: 5 push laps at 92.7 s take about
            // 11.4 minutes.
            const Millis duration = static_cast<Millis>((2.4 + push) * double(lap));
            leave += duration + static_cast<Millis>(random.Uniform(3.0, 10.0) * Minute);
        }
        // In a very short session the random first departure can already be too late, so the car
        // still gets one brief run.
        if (queue.empty()) queue.push_back({start, 2, Compound::Soft, true});
    }
}

void Strategy::PreparePart(int part, Millis start, Millis length) {
    const Millis lap = LapEstimate();
    const Millis outLap = lap * 122 / 100 + 12'000;
    for (auto& car : world.Cars) {
        if (world.Timing[car.Index].KnockedOut) continue;
        auto& queue = runs[car.Index];
        queue.clear();
        const int push = length > 9 * Minute && random.Chance(0.6) ? 2 : 1;
        const Millis firstLeave =
            start +
            static_cast<Millis>(random.Uniform(0, std::min<double>(0.25 * double(length), 4.0 * Minute)));
        const Millis firstEnd =
            firstLeave + outLap + lap * push + (push == 2 ? lap * 135 / 100 : 0) + lap * 115 / 100;
        // Leaves time for the out lap plus 15 to 50 s, so the push lap can begin before the part
        // ends. The maximum keeps a very short part from starting its run too early.
        const Millis lastLeave =
            std::max(start, start + length - outLap - static_cast<Millis>(random.Uniform(15'000, 50'000)));
        // The early run is kept only if the car is estimated back at least 90 s before its last
        // departure. It must be queued first, since Update looks only at the front.
        if (lastLeave > firstEnd + 90'000) queue.push_back({firstLeave, push, Compound::Soft, true});
        queue.push_back({lastLeave, 1, Compound::Soft, part == 3 || random.Chance(0.7)});
    }
}

// Affects departures still waiting; a car already out keeps the push laps that Leave copied to it.
void Strategy::CancelRuns(int car) {
    runs[car].clear();
}

void Strategy::Update(Millis now) {
    for (auto& car : world.Cars) {
        if (car.ChangeTyres && car.StationaryUntil > now) {
            // Clearing the request first makes the change happen once, although the car stays
            // stationary over several updates.
            car.ChangeTyres = false;
            FitTyres(car, car.NextTyre, car.NextTyreNew, car.NextTyreAge);
            ++car.PitStops;
        }
        if (car.State == Activity::Garage && lastState[car.Index] == Activity::Running)
            timekeeper.StopTiming(car.Index);
        // Must follow the comparison above and precede the early continue below, or a return to
        // the garage would be missed or reported repeatedly.
        lastState[car.Index] = car.State;

        auto& queue = runs[car.Index];
        if (car.State != Activity::Garage || queue.empty() || !world.SessionRunning() ||
            !world.Session.PitExitOpen || world.Session.Chequered)
            continue;
        if (now >= queue.front().Leave) {
            Leave(car, queue.front(), now);
            // Removed only after Leave, which reads the run through a reference into the queue.
            queue.pop_front();
        }
    }
}

void Strategy::Leave(Car& car, const Run& run, Millis now) {
    const Compound tyre = WetChoice(run.Tyre);
    FitTyres(car, tyre, run.New, random.Int(1, 5));
    car.State = Activity::Running;
    car.Mode = Style::Out;
    car.InPitLane = true;
    car.Speed = 0;
    car.PushLapsLeft = run.PushLaps;
    timekeeper.OpenLap(car.Index, now, true);
}

void Strategy::OnLap(const LapEvent& lap) {
    Car& car = world.Cars[lap.Car];
    if (car.State != Activity::Running) return;
    if (world.Plan.IsRace())
        RaceLap(car);
    else
        RunLap(car);
}

void Strategy::SendToPits(Car& car, Compound tyre, bool fresh) {
    car.WantsPit = true;
    car.StopAtBox = true;
    car.ChangeTyres = true;
    car.NextTyre = tyre;
    car.NextTyreNew = fresh;
    car.NextTyreAge = fresh ? 0 : random.Int(2, 6);
}

// Rain comes first, then a drying track, then the planned stop; a car already due in or in the pit
// lane is left alone. A stop planned for lap 20 is ordered when lap 19 is completed, so the car
// comes in at the end of lap 20.
void Strategy::RaceLap(Car& car) {
    if (car.WantsPit || car.InPitLane) return;
    const int done = car.LapsCompleted;
    const int toGo = world.Plan.Laps - done;
    const double wet = world.Sky.Wetness();
    const Compound tyre = car.CurrentStint().Tyre;
    auto& lapsAt = stopLaps[car.Index];
    auto& tyres = stopTyres[car.Index];
    if (IsSlick(tyre) && wet > WetForIntermediates && toGo > 1) {
        SendToPits(car, WetChoice(tyre), true);
    } else if (!IsSlick(tyre) && wet < DryForSlicks && toGo > 4) {
        SendToPits(car, toGo > 25 ? Compound::Hard : toGo < 12 ? Compound::Soft : Compound::Medium, true);
    } else if (!lapsAt.empty() && lapsAt.front() == done + 1 && toGo > 2) {
        SendToPits(car, WetChoice(tyres.front()), true);
    } else {
        return;
    }
    // A stop just ordered also uses up plans for the next six laps: at 19 completed laps, entries
    // up to lap 25 go. Both lists lose the same entries so that laps and tyres stay paired.
    while (!lapsAt.empty() && lapsAt.front() <= done + 6) {
        lapsAt.erase(lapsAt.begin());
        tyres.erase(tyres.begin());
    }
}

// Chooses the mode for the next lap. With two push laps, qualifying runs Out, Push, Cool, Push,
// In, while practice pushes without the cool lap. The chequered flag overrides the plan and sends
// the car in.
void Strategy::RunLap(Car& car) {
    if (world.Session.Chequered) {
        car.Mode = Style::In;
    } else if (car.Mode == Style::Out || car.Mode == Style::Cool) {
        car.Mode = car.PushLapsLeft > 0 ? Style::Push : Style::In;
    } else if (car.Mode == Style::Push) {
        --car.PushLapsLeft;
        car.Mode = car.PushLapsLeft <= 0 ? Style::In : world.Plan.IsQualifying() ? Style::Cool : Style::Push;
    }
    if (car.Mode == Style::In && !car.InPitLane) {
        car.WantsPit = true;
        car.ParkAtBox = true;
    }
}

void Strategy::OnSafetyCar() {
    for (auto& car : world.Cars) {
        auto& lapsAt = stopLaps[car.Index];
        if (car.State != Activity::Running || car.WantsPit || car.InPitLane || lapsAt.empty()) continue;
        // At 20 completed laps a stop planned for lap 32 is taken now, but one for lap 33 stays.
        if (lapsAt.front() - car.LapsCompleted > 12) continue;
        // The tyre is read before the front entries are erased, and both lists are shortened
        // together to keep the pairs aligned.
        SendToPits(car, WetChoice(stopTyres[car.Index].front()), true);
        lapsAt.erase(lapsAt.begin());
        stopTyres[car.Index].erase(stopTyres[car.Index].begin());
    }
}

} // namespace SessionGen
