/*
 * Drives incidents from a time-ordered queue of actions. Plan fills it with randomly chosen
 * events, Update runs those that are due, and an action may queue its own follow-up, such as the
 * end of a yellow flag. The neutral state and the session's list of yellow sectors together decide
 * the track status, and DRS in a race depends on neutral too. OnLapsCompleted ends a safety car
 * period on the leader's lap count, whereas a virtual one ends by time.
 */
#include "tools/sessiongen/RaceDirector.h"

#include "tools/sessiongen/Strategy.h"
#include "tools/sessiongen/Timekeeper.h"
#include "tools/sessiongen/World.h"

#include <algorithm>
#include <cmath>

namespace SessionGen {
namespace {

constexpr Millis Second = 1000;
constexpr Millis Minute = 60 * Second;
constexpr Millis BlueFlagRepeat = 90 * Second;

Millis Seconds(double s) {
    return static_cast<Millis>(s * 1000.0);
}

} // namespace

RaceDirector::RaceDirector(World& world_, Strategy& strategy_, Timekeeper& timekeeper_, Random random_)
    : world(world_)
    , strategy(strategy_)
    , timekeeper(timekeeper_)
    , random(random_)
    , lastBlue(world_.Cars.size(), -BlueFlagRepeat) {}

void RaceDirector::At(Millis time, std::function<void()> action) {
    pending.emplace(time, std::move(action));
}

void RaceDirector::Plan() {
    const auto& plan = world.Plan;
    const Millis start = plan.PreSession;
    nextRadio = start + Seconds(random.Uniform(60, 240));
    // Picks a moment away from the edges of the session or, in qualifying, of a random part: an
    // 18-minute part gives 162 to 918 seconds after its start. Lengths are in milliseconds, hence
    // the division before Seconds converts back.
    auto anyTime = [&] {
        if (plan.IsQualifying()) {
            const auto& part = plan.Parts[random.Int(0, int(plan.Parts.size()) - 1)];
            return part.Start + Seconds(random.Uniform(0.15, 0.85) * double(part.Length) / 1000.0);
        }
        return start + Seconds(random.Uniform(0.1, 0.9) * double(plan.Scheduled) / 1000.0);
    };
    auto segments = int(world.Track.SegmentEnds().size());
    if (!plan.IsRace()) {
        for (int i = random.Int(0, 2); i > 0; --i) {
            const int sector = random.Int(1, segments);
            const Millis duration = Seconds(random.Uniform(20, 60));
            const bool dbl = random.Chance(0.25);
            At(anyTime(), [=, this] { Yellow(sector, duration, dbl); });
        }
        if (random.Chance(0.3)) At(anyTime(), [this] { Investigation(); });
        return;
    }

    const int laps = plan.Laps;
    const double lap = world.Track.ReferenceLapTime() * 1.03;
    // Converts a lap range to a time, counting a lap as 3% slower than the reference. The upper
    // end stays at least half a lap above from, so in a 5-lap race atLap(3, 3) still draws between
    // 3 and 3.5 laps.
    auto atLap = [&](double from, double to) {
        return start + Seconds(lap * random.Uniform(std::max(1.0, from), std::max(from + 0.5, to)));
    };
    for (int i = random.Int(1, 3); i > 0; --i) {
        const int sector = random.Int(1, segments);
        const Millis duration = Seconds(random.Uniform(20, 60));
        const bool dbl = random.Chance(0.25);
        At(atLap(3, laps - 2), [=, this] { Yellow(sector, duration, dbl); });
    }
    // A race under 8 laps keeps only the yellow flags planned above.
    if (laps < 8) return;
    if (random.Chance(0.55)) At(atLap(2, laps * 0.7), [this] { StopCarOnTrack(true, false); });
    if (random.Chance(0.35)) At(atLap(2, laps * 0.85), [this] { StopCarOnTrack(false, true); });
    if (random.Chance(0.3)) At(atLap(4, laps * 0.9), [this] { StopCarOnTrack(false, false); });
    if (laps >= 10 && random.Chance(0.4)) At(atLap(5, laps * 0.9), [this] { RetireInPits(); });
    for (int i = random.Int(0, 2); i > 0; --i)
        At(atLap(4, laps * 0.8), [this] { Penalty(); });
    for (int i = random.Int(0, 2); i > 0; --i)
        At(atLap(2, laps * 0.9), [this] { Investigation(); });
}

void RaceDirector::Update(Millis now) {
    while (!pending.empty() && pending.begin()->first <= now) {
        auto action = std::move(pending.begin()->second);
        // The entry leaves the queue before its action runs, as the action may add entries of its
        // own. The loop looks at the front again each time, so a follow-up that is already due
        // runs in this call too.
        pending.erase(pending.begin());
        action();
    }
    MarkRetirements();
    BlueFlags(now);
    Drs();
    Radio(now);
}

// Deleted laps are announced in every kind of session; the safety car logic further down is for
// the race leader's laps only.
void RaceDirector::OnLapsCompleted() {
    for (const auto& lap : world.Laps) {
        if (lap.Deleted) {
            const int corner =
                world.Track.Corners().empty() ? 1 : random.Int(1, int(world.Track.Corners().size()));
            Message("Other", "", "",
                    CarText(lap.Car) + " TIME " + FormatLapTime(lap.LapTime) +
                        " DELETED - TRACK LIMITS AT TURN " + std::to_string(corner) + " LAP " +
                        std::to_string(lap.Lap) + " " + LocalClock(lap.Time));
        }
        if (!world.Plan.IsRace() || world.Timing[lap.Car].Position != 1) continue;
        // With safetyCarEndsAfterLap at 13, the leader finishing lap 12 triggers the announcement
        // and finishing lap 13 ends the period. The announcement always takes one lap and the end
        // a later one, because safetyCarInThisLap selects the branch.
        if (neutral == Neutral::SafetyCar && !safetyCarInThisLap && lap.Lap + 1 >= safetyCarEndsAfterLap) {
            safetyCarInThisLap = true;
            RaceControlMessage m;
            m.Category = "SafetyCar", m.Status = "IN THIS LAP", m.Mode = "SAFETY CAR",
            m.Message = "SAFETY CAR IN THIS LAP";
            world.AddMessage(m);
            Message("Other", "", "", "LAPPED CARS MAY NOW OVERTAKE");
        } else if (neutral == Neutral::SafetyCar && lap.Lap >= safetyCarEndsAfterLap) {
            EndNeutralisation(0);
        }
    }
}

// Returns -1 when no car qualifies, which callers must check before indexing. avoidLeader leaves
// out the first three positions, not just the first.
int RaceDirector::PickRunningCar(bool avoidLeader) {
    std::vector<int> candidates;
    for (const auto& car : world.Cars)
        if (car.State == Activity::Running && !car.InPitLane &&
            !(avoidLeader && world.Timing[car.Index].Position <= 3))
            candidates.push_back(car.Index);
    if (candidates.empty()) return -1;
    return candidates[random.Int(0, int(candidates.size()) - 1)];
}

// Counts the segment ends at or before the car, which requires them in ascending order. With ends
// at 300 and 700, a car at 100 is in sector 1 and one at exactly 300 is already in sector 2.
int RaceDirector::MarshalSector(const Car& car) const {
    const auto& ends = world.Track.SegmentEnds();
    const double s = world.Track.Wrap(car.Distance);
    return int(std::upper_bound(ends.begin(), ends.end(), s) - ends.begin()) + 1;
}

std::string RaceDirector::CarText(int car) const {
    const auto& who = *world.Cars[car].Who;
    return "CAR " + who.RacingNumber + " (" + who.Tla + ")";
}

std::string RaceDirector::LocalClock(Millis at) const {
    return FormatTimeOfDay(world.Utc(at) + world.Plan.GmtOffset);
}

void RaceDirector::Message(std::string category, std::string flag, std::string scope, std::string text) {
    RaceControlMessage m;
    m.Category = std::move(category);
    m.Flag = std::move(flag);
    m.Scope = std::move(scope);
    m.Message = std::move(text);
    world.AddMessage(std::move(m));
}

void RaceDirector::StopCarOnTrack(bool safetyCar, bool virtualSafetyCar) {
    if (!world.SessionRunning() || world.Session.Chequered) return;
    // While a neutralisation is on, the incident is put off by two minutes at a time; it is
    // dropped once the session is not running or the flag has fallen.
    if (neutral != Neutral::None) {
        At(world.Now + 2 * Minute, [=, this] { StopCarOnTrack(safetyCar, virtualSafetyCar); });
        return;
    }
    const int index = PickRunningCar(true);
    if (index < 0) return;
    Car& car = world.Cars[index];
    car.State = Activity::Retired;
    car.Speed = 0;
    const int sector = MarshalSector(car);
    RaceControlMessage m;
    m.Category = "CarEvent";
    m.RacingNumber = car.Who->RacingNumber;
    m.Message =
        CarText(index) + " STOPPED ON TRACK AT TURN " + std::to_string(world.Track.CornerNear(car.Distance));
    world.AddMessage(m);
    if (safetyCar) {
        // Duration 0 sets no timed end, so this flag stays until EndNeutralisation lifts it.
        Yellow(sector, 0, true);
        At(world.Now + Seconds(random.Uniform(6, 12)), [this] { DeploySafetyCar(); });
    } else if (virtualSafetyCar) {
        Yellow(sector, 0, true);
        const Millis duration = Seconds(random.Uniform(45, 100));
        At(world.Now + Seconds(random.Uniform(4, 8)),
           [=, this] { DeployVirtualSafetyCar(sector, duration); });
    } else {
        Yellow(sector, Seconds(random.Uniform(40, 90)), true);
    }
}

void RaceDirector::RetireInPits() {
    if (!world.SessionRunning() || world.Session.Chequered) return;
    const int index = PickRunningCar(true);
    if (index < 0) return;
    Car& car = world.Cars[index];
    // The car is not retired at once: it stays in the Running state with a request to pit and
    // park, and the tyre stop is switched off.
    car.WantsPit = true;
    car.ParkAtBox = true;
    car.RetireInPit = true;
    car.StopAtBox = car.ChangeTyres = false;
}

// A sector is listed at most once, so a second yellow for it is ignored and does not extend the
// first.
void RaceDirector::Yellow(int sector, Millis duration, bool doubleYellow) {
    auto& yellow = world.Session.YellowSectors;
    if (!world.SessionRunning() || std::find(yellow.begin(), yellow.end(), sector) != yellow.end()) return;
    yellow.push_back(sector);
    RaceControlMessage m;
    m.Category = "Flag";
    m.Flag = doubleYellow ? "DOUBLE YELLOW" : "YELLOW";
    m.Scope = "Sector";
    m.Sector = sector;
    m.Message = m.Flag + " IN TRACK SECTOR " + std::to_string(sector);
    world.AddMessage(m);
    RefreshTrackStatus();
    if (duration <= 0) return;
    At(world.Now + duration, [=, this] {
        auto& list = world.Session.YellowSectors;
        const auto it = std::find(list.begin(), list.end(), sector);
        // The end of a neutralisation may have cleared this sector already; then no second clear
        // message goes out.
        if (it == list.end()) return;
        list.erase(it);
        RaceControlMessage clear;
        clear.Category = "Flag", clear.Flag = "CLEAR", clear.Scope = "Sector", clear.Sector = sector;
        clear.Message = "CLEAR IN TRACK SECTOR " + std::to_string(sector);
        world.AddMessage(clear);
        RefreshTrackStatus();
    });
}

// The end is fixed in the leader's laps: with 10 completed and a draw of 3, it comes after lap 13.
// neutral must be set before RefreshTrackStatus, which reads it.
void RaceDirector::DeploySafetyCar() {
    neutral = Neutral::SafetyCar;
    safetyCarInThisLap = false;
    safetyCarEndsAfterLap = world.Leader().LapsCompleted + random.Int(3, 4);
    RaceControlMessage m;
    m.Category = "SafetyCar", m.Status = "DEPLOYED", m.Mode = "SAFETY CAR", m.Message = "SAFETY CAR DEPLOYED";
    world.AddMessage(m);
    RefreshTrackStatus();
    strategy.OnSafetyCar();
}

void RaceDirector::DeployVirtualSafetyCar(int sector, Millis duration) {
    neutral = Neutral::Virtual;
    RaceControlMessage m;
    m.Category = "SafetyCar", m.Status = "DEPLOYED", m.Mode = "VIRTUAL SAFETY CAR";
    m.Message = "VIRTUAL SAFETY CAR DEPLOYED";
    world.AddMessage(m);
    // RefreshTrackStatus leaves the status alone while neutral is Virtual, so both the deployed
    // and the ending code are set directly in this method.
    world.SetTrack(TrackCode::VSCDeployed);
    At(world.Now + duration, [=, this] {
        RaceControlMessage ending;
        ending.Category = "SafetyCar", ending.Status = "ENDING", ending.Mode = "VIRTUAL SAFETY CAR";
        ending.Message = "VIRTUAL SAFETY CAR ENDING";
        world.AddMessage(ending);
        world.SetTrack(TrackCode::VSCEnding);
        At(world.Now + Seconds(random.Uniform(10, 15)), [=, this] { EndNeutralisation(sector); });
    });
}

// Sector 0 clears every yellow sector, as after a safety car; another number clears just that one.
// neutral is reset first because RefreshTrackStatus would otherwise keep the neutralised status.
void RaceDirector::EndNeutralisation(int sector) {
    neutral = Neutral::None;
    auto& yellow = world.Session.YellowSectors;
    // Loops over a copy, since the body erases from the list itself.
    for (int s : std::vector<int>(yellow)) {
        if (sector != 0 && s != sector) continue;
        RaceControlMessage clear;
        clear.Category = "Flag", clear.Flag = "CLEAR", clear.Scope = "Sector", clear.Sector = s;
        clear.Message = "CLEAR IN TRACK SECTOR " + std::to_string(s);
        world.AddMessage(clear);
        yellow.erase(std::find(yellow.begin(), yellow.end(), s));
    }
    Message("Flag", "CLEAR", "Track", "TRACK CLEAR");
    // DRS stays off a while longer in a race: an end on lap 14 allows it from lap 16.
    drsFromLap = world.Session.CurrentLap + 2;
    RefreshTrackStatus();
}

// The safety car outranks yellow flags, so a sector added or cleared under it does not change the
// status.
void RaceDirector::RefreshTrackStatus() {
    if (neutral == Neutral::SafetyCar) return world.SetTrack(TrackCode::SCDeployed);
    if (neutral == Neutral::Virtual) return; // set by the deployment and its ending
    world.SetTrack(world.Session.YellowSectors.empty() ? TrackCode::AllClear : TrackCode::Yellow);
}

void RaceDirector::Penalty() {
    const int car = PickRunningCar(false);
    if (car < 0) return;
    static const char* reasons[] = {"CAUSING A COLLISION", "SPEEDING IN THE PIT LANE",
                                    "LEAVING THE TRACK AND GAINING AN ADVANTAGE"};
    world.Cars[car].Penalty += 5 * Second;
    Message("Other", "", "",
            "STEWARDS: 5 SECOND TIME PENALTY FOR " + CarText(car) + " - " + reasons[random.Int(0, 2)]);
}

void RaceDirector::Investigation() {
    // The two picks are independent and may name the same car; the incident is then dropped
    // without a message.
    const int a = PickRunningCar(false), b = PickRunningCar(false);
    if (a < 0 || b < 0 || a == b) return;
    const int corner = world.Track.Corners().empty() ? 1 : random.Int(1, int(world.Track.Corners().size()));
    const std::string incident = "STEWARDS: TURN " + std::to_string(corner) + " INCIDENT INVOLVING CARS " +
                                 world.Cars[a].Who->RacingNumber + " (" + world.Cars[a].Who->Tla + ") AND " +
                                 world.Cars[b].Who->RacingNumber + " (" + world.Cars[b].Who->Tla + ")";
    Message("Other", "", "", incident + " NOTED - CAUSING A COLLISION");
    At(world.Now + Seconds(random.Uniform(120, 360)),
       [=, this] { Message("Other", "", "", incident + " REVIEWED NO FURTHER INVESTIGATION"); });
}

// A lapped, running car is flagged at most once in 90 seconds: after a flag at 100 s the next can
// come at 190 s.
void RaceDirector::BlueFlags(Millis now) {
    if (!world.Plan.IsRace() || !world.SessionRunning() || world.Session.SafetyCar()) return;
    for (const auto& car : world.Cars) {
        if (!car.Lapped || car.State != Activity::Running || now - lastBlue[car.Index] < BlueFlagRepeat)
            continue;
        lastBlue[car.Index] = now;
        RaceControlMessage m;
        m.Category = "Flag", m.Flag = "BLUE", m.Scope = "Driver", m.RacingNumber = car.Who->RacingNumber;
        m.Message = "WAVED BLUE FLAG FOR " + CarText(car.Index) + " TIMED AT " + LocalClock(now);
        world.AddMessage(m);
    }
}

// In a race DRS needs a running session before the flag, no neutralisation, wetness under 0.4 and
// the lap in drsFromLap; other sessions need only the running session and the dry track. A message
// goes out only on a change, and a switch-off because the session stopped or the flag fell is
// silent.
void RaceDirector::Drs() {
    const bool dry = world.Sky.Wetness() < 0.4;
    const bool running = world.SessionRunning() && !world.Session.Chequered;
    const bool wanted = world.Plan.IsRace() ? running && neutral == Neutral::None && dry &&
                                                  world.Session.CurrentLap >= drsFromLap
                                            : running && dry;
    if (wanted == world.Session.DrsEnabled) return;
    world.Session.DrsEnabled = wanted;
    if (!running) return;
    RaceControlMessage m;
    m.Category = "Drs", m.Status = wanted ? "ENABLED" : "DISABLED",
    m.Message = wanted ? "DRS ENABLED" : "DRS DISABLED";
    world.AddMessage(m);
}

// The race winner's clip comes once, 25 seconds or more after the flag; ordinary clips stop at the
// flag.
void RaceDirector::Radio(Millis now) {
    const auto& session = world.Session;
    if (world.Plan.IsRace() && session.Chequered && !winnerRadio &&
        now >= session.ChequeredAt + 25 * Second) {
        winnerRadio = true;
        Capture(world.Order.front(), now);
        return;
    }
    if (now < nextRadio || !world.SessionRunning() || session.Chequered) return;
    std::vector<int> running;
    for (const auto& car : world.Cars)
        if (car.OnTrack()) running.push_back(car.Index);
    nextRadio = now + (running.empty() ? 30 * Second : Seconds(random.Uniform(90, 300)));
    if (!running.empty()) Capture(running[random.Int(0, int(running.size()) - 1)], now);
}

// Builds the clip's path from driver, number and UTC time; for Elias Varnholt in car 3 it begins
// with TeamRadio/ELIVAR01_3_.
void RaceDirector::Capture(int car, Millis now) {
    const auto& who = *world.Cars[car].Who;
    const UnixMillis utc = world.Utc(now);
    RadioCapture capture;
    capture.Time = now;
    capture.RacingNumber = who.RacingNumber;
    capture.Path = "TeamRadio/" + who.RadioTag() + "_" + who.RacingNumber + "_" + FormatCompactDate(utc) +
                   "_" + FormatCompactTime(utc) + ".wav";
    capture.ToneSeed = random.Next();
    world.Session.Radio.push_back(capture);
}

void RaceDirector::MarkRetirements() {
    for (const auto& car : world.Cars) {
        auto& timing = world.Timing[car.Index];
        if (car.State != Activity::Retired || timing.Retired) continue;
        timing.Retired = true;
        timing.Stopped = !car.InPitLane;
        timing.KeepsInterval = false;
        timekeeper.StopTiming(car.Index);
        world.MarkChanged(car.Index);
    }
}

} // namespace SessionGen
