/*
 * Steps the session through its statuses: Inactive, Started, Finished, Finalised and Ends, with
 * qualifying returning to Inactive between parts. Prepare places the cars and sets a stopped
 * clock, Update then acts on the time, and OnLapsCompleted ends a race on the leader's laps. The
 * methods share the world's session state, and the current status decides which step can come
 * next, so a step is not repeated although Update is called again and again.
 */
#include "tools/sessiongen/SessionFlow.h"

#include "tools/sessiongen/Classification.h"
#include "tools/sessiongen/Strategy.h"
#include "tools/sessiongen/Timekeeper.h"
#include "tools/sessiongen/World.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace SessionGen {
namespace {

constexpr Millis Minute = 60'000;

} // namespace

SessionFlow::SessionFlow(World& world_, Strategy& strategy_, Timekeeper& timekeeper_,
                         Classification& classification_, Random random_)
    : world(world_)
    , strategy(strategy_)
    , timekeeper(timekeeper_)
    , classification(classification_)
    , random(random_) {}

void SessionFlow::Prepare() {
    const auto& plan = world.Plan;
    if (plan.IsRace())
        PrepareRace();
    else
        PrepareGarages();
    StartClock(plan.IsQualifying() ? plan.Parts.front().Length : plan.Scheduled, false);
}

void SessionFlow::PrepareRace() {
    std::vector<int> grid(world.Cars.size());
    std::iota(grid.begin(), grid.end(), 0);
    // The grid is sorted by pace times a random form factor, fastest first, so it resembles the
    // true pace without copying it. The factors are drawn before the sort, as drawing inside the
    // comparison would make it inconsistent.
    std::vector<double> form(grid.size());
    for (auto& f : form)
        f = random.Normal(1.0, 0.003);
    std::stable_sort(grid.begin(), grid.end(), [&](int a, int b) {
        return world.Cars[a].Pace * form[a] < world.Cars[b].Pace * form[b];
    });
    classification.SetGrid(grid);
    for (size_t position = 0; position < grid.size(); ++position) {
        Car& car = world.Cars[grid[position]];
        car.State = Activity::Grid;
        car.Distance = world.Track.GridSlot(int(position));
        car.StartDelay = static_cast<Millis>(random.Uniform(180, 650));
        world.Timing[car.Index].InPit = false;
    }
    strategy.PrepareRace(grid);
    world.Session.TotalLaps = world.Plan.Laps;
    world.Session.CurrentLap = 1;
}

void SessionFlow::PrepareGarages() {
    for (auto& car : world.Cars) {
        car.State = Activity::Garage;
        car.Distance = world.Track.PitBox(car.Team);
        car.InPitLane = true;
    }
    if (world.Plan.Type == "Practice") strategy.PreparePractice(world.Plan.PreSession, world.Plan.Scheduled);
}

void SessionFlow::StartClock(Millis remaining, bool running) {
    auto& session = world.Session;
    session.Remaining = remaining;
    session.ClockSetAt = world.Now;
    session.Extrapolating = running;
}

void SessionFlow::GreenLight() {
    world.Session.PitExitOpen = true;
    RaceControlMessage m;
    m.Category = "Flag", m.Flag = "GREEN", m.Scope = "Track", m.Message = "GREEN LIGHT - PIT EXIT OPEN";
    world.AddMessage(m);
}

void SessionFlow::Chequer() {
    auto& session = world.Session;
    session.Chequered = true;
    session.ChequeredAt = world.Now;
    // Freezes the clock at the time left at the flag, which is above zero when a race covers its
    // distance early.
    StartClock(session.RemainingAt(world.Now), false);
    RaceControlMessage m;
    m.Category = "Flag", m.Flag = "CHEQUERED", m.Scope = "Track", m.Message = "CHEQUERED FLAG";
    world.AddMessage(m);
}

void SessionFlow::Update(Millis now) {
    const auto& plan = world.Plan;
    // Sent once, a third of the way into the pre-session. Rain at the middle of the session gives
    // 60%, otherwise a random 0 to 40% in steps of ten.
    if (!rainRiskSent && now >= plan.PreSession / 3) {
        rainRiskSent = true;
        RaceControlMessage m;
        m.Category = "Other";
        m.Message =
            "RISK OF RAIN FOR " + std::string(plan.Name == "Practice 1" ? "PRACTICE" : plan.Name) + " IS " +
            std::to_string(world.Sky.Raining(plan.PreSession + plan.Scheduled / 2) ? 60
                                                                                   : random.Int(0, 4) * 10) +
            "%";
        for (auto& c : m.Message)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        world.AddMessage(m);
    }
    if (plan.IsRace())
        UpdateRace(now);
    else if (plan.IsQualifying())
        UpdateQualifying(now);
    else
        UpdatePractice(now);
    AfterFinish(now);
}

void SessionFlow::UpdateRace(Millis now) {
    auto& session = world.Session;
    if (session.Status == "Inactive" && now >= world.Plan.PreSession) {
        world.SetStatus("Started");
        StartClock(world.Plan.Scheduled, true);
        session.Series.push_back({now, 1, std::nullopt});
        session.PitExitOpen = true;
        for (auto& car : world.Cars) {
            car.State = Activity::Running;
            car.Mode = Style::Race;
            // Each car is held for its own delay of 180 to 650 ms, drawn in PrepareRace, so the
            // field does not move off as one.
            car.StationaryUntil = now + car.StartDelay;
            timekeeper.OpenLap(car.Index, now, false);
        }
    }
    if (session.Status == "Started" && !session.Chequered && !timeLimitReached &&
        session.RemainingAt(now) == 0) {
        // Running out of time does not end the race here; it makes OnLapsCompleted show the flag
        // when the leader next completes a lap.
        timeLimitReached = true;
        timeLimitAt = now;
    }
    // Everybody stopped before the flag: end the race on time anyway.
    if (timeLimitReached && !session.Chequered && now >= timeLimitAt + 4 * Minute) {
        Chequer();
        world.SetStatus("Finished");
    }
}

void SessionFlow::OnLapsCompleted() {
    if (!world.Plan.IsRace()) return;
    auto& session = world.Session;
    for (const auto& lap : world.Laps) {
        const Car& car = world.Cars[lap.Car];
        // After the flag a running car finishes as it completes its lap, including cars listed
        // after the leader in this same step.
        if (session.Chequered) {
            if (car.State == Activity::Running) Finish(lap.Car);
            continue;
        }
        if (world.Timing[lap.Car].Position != 1) continue;
        // The minimum holds the count at the last lap: with 50 laps, finishing lap 49 gives 50 and
        // finishing lap 50 gives 50 again, so no new entry is added.
        const int current = std::min(lap.Lap + 1, session.TotalLaps);
        if (current != session.CurrentLap) {
            session.CurrentLap = current;
            session.Series.push_back({world.Now, current, std::nullopt});
        }
        if (lap.Lap >= session.TotalLaps || timeLimitReached) {
            Chequer();
            world.SetStatus("Finished");
            Finish(lap.Car);
        }
    }
}

// The finishing order counts from 1 in the order of the calls. The car is sent to its box with no
// tyre stop, and its Finished state makes PaceFactor use the cool-down style.
void SessionFlow::Finish(int index) {
    Car& car = world.Cars[index];
    car.State = Activity::Finished;
    car.FinishOrder = ++finishers;
    car.WantsPit = car.ParkAtBox = true;
    car.StopAtBox = car.ChangeTyres = false;
    timekeeper.StopTiming(index);
}

bool SessionFlow::AllIn() const {
    return std::none_of(world.Cars.begin(), world.Cars.end(), [](const Car& car) { return car.OnTrack(); });
}

void SessionFlow::UpdateQualifying(Millis now) {
    auto& session = world.Session;
    const auto& parts = world.Plan.Parts;
    // Part numbers the running part from 1 and is 0 before the first start, so used as an index
    // from 0 it already points one part ahead.
    const int next = session.Part; // index of the part that starts next
    if (next < int(parts.size()) && session.Status == "Inactive" && now >= parts[next].Start) {
        session.Part = next + 1;
        session.Chequered = false;
        world.SetStatus("Started");
        StartClock(parts[next].Length, true);
        session.Series.push_back({now, std::nullopt, session.Part});
        GreenLight();
        strategy.PreparePart(session.Part, now, parts[next].Length);
        world.PageChanged = true;
        world.MarkAllChanged();
        return;
    }
    if (session.Part == 0 || session.Status != "Started") return;
    const auto& part = parts[session.Part - 1];
    if (!session.Chequered && now >= part.Start + part.Length) {
        Chequer();
        session.PitExitOpen = false;
        // Cars still in the garage lose their planned runs, while those on track are left to come
        // in.
        for (const auto& car : world.Cars)
            if (car.State == Activity::Garage) strategy.CancelRuns(car.Index);
        if (session.Part == int(parts.size())) world.SetStatus("Finished");
        return;
    }
    // The knock-out waits until nobody is on track, or four minutes at the longest. Setting the
    // status back to Inactive is what allows the next part to start, so the knock-out comes first
    // even when that start time has already passed.
    if (session.Chequered && session.Part < int(parts.size()) &&
        (AllIn() || now >= session.ChequeredAt + 4 * Minute)) {
        classification.KnockOut(parts[session.Part].Entries);
        for (const auto& car : world.Cars)
            if (world.Timing[car.Index].KnockedOut) strategy.CancelRuns(car.Index);
        world.SetStatus("Inactive");
        StartClock(parts[session.Part].Length, false);
    }
}

void SessionFlow::UpdatePractice(Millis now) {
    auto& session = world.Session;
    if (session.Status == "Inactive" && now >= world.Plan.PreSession) {
        world.SetStatus("Started");
        StartClock(world.Plan.Scheduled, true);
        GreenLight();
        return;
    }
    if (session.Status == "Started" && !session.Chequered &&
        now >= world.Plan.PreSession + world.Plan.Scheduled) {
        Chequer();
        session.PitExitOpen = false;
        world.SetStatus("Finished");
    }
}

void SessionFlow::AfterFinish(Millis now) {
    auto& session = world.Session;
    // A negative FinishedAt means the session is not over yet. With a post-session of 10 minutes,
    // Finalised comes 5 minutes after the finish, Ends after 8, and Done turns true after 10.
    if (session.FinishedAt < 0) return;
    const Millis post = world.Plan.PostSession;
    if (session.Status == "Finished" && now >= session.FinishedAt + post / 2) world.SetStatus("Finalised");
    if (session.Status == "Finalised" && now >= session.FinishedAt + post * 8 / 10) world.SetStatus("Ends");
}

bool SessionFlow::Done(Millis now) const {
    const auto& session = world.Session;
    return session.FinishedAt >= 0 && now >= session.FinishedAt + world.Plan.PostSession;
}

} // namespace SessionGen
