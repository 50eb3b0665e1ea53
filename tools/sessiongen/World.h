// Everything the simulation parts share: the plan, the circuit, the cars with their timing, and the
// session state. Each part (flow, director, strategy, motion, timekeeper) reads and changes its share.
#pragma once

#include "tools/sessiongen/Car.h"
#include "tools/sessiongen/Circuit.h"
#include "tools/sessiongen/Roster.h"
#include "tools/sessiongen/SessionPlan.h"
#include "tools/sessiongen/SessionState.h"
#include "tools/sessiongen/TimingModel.h"
#include "tools/sessiongen/Weather.h"

#include <vector>

namespace SessionGen {

struct LapEvent {
    int Car = 0;
    Millis Time = 0;
    Millis LapTime = 0;
    int Lap = 0; // laps completed
    bool OutLap = false;
    bool PersonalBest = false;
    bool OverallBest = false;
    bool Deleted = false;
};

struct World {
    World(const SessionPlan& plan, const Circuit& circuit, const Roster& roster, Random random);

    const SessionPlan& Plan;
    const Circuit& Track;
    const Roster& Field;
    Weather Sky;
    SessionState Session;
    std::vector<Car> Cars;
    std::vector<CarTiming> Timing;
    std::vector<char> Changed;  // per car: its timing rows need writing
    std::vector<int> Order;     // car indices by position
    std::vector<LapEvent> Laps; // laps completed in the current step
    Millis Now = 0;
    bool PageChanged = false;  // page-level timing values (qualifying part, cut-off) changed
    bool RanksChanged = false; // a session best moved: every car's statistics ranks may have

    [[nodiscard]] int LeaderIndex() const { return Order.front(); }
    [[nodiscard]] const Car& Leader() const { return Cars[Order.front()]; }
    [[nodiscard]] int Position(int car) const { return Timing[car].Position; }
    [[nodiscard]] UnixMillis Utc(Millis offset) const { return Plan.Utc(offset); }
    void MarkChanged(int car) { Changed[car] = 1; }
    void MarkAllChanged();
    [[nodiscard]] bool SessionRunning() const { return Session.Status == "Started"; }
    void AddMessage(RaceControlMessage message);
    void SetTrack(TrackCode code);
    void SetStatus(const std::string& status);
};

} // namespace SessionGen
