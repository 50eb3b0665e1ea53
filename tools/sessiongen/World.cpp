/*
 * Sets up the state the writers read and offers the few changes that need a time stamp or a
 * history entry. The stamps come from Now, so it must be set for the step before these methods are
 * called.
 */
#include "tools/sessiongen/World.h"

namespace SessionGen {

World::World(const SessionPlan& plan, const Circuit& circuit, const Roster& roster, Random random)
    : Plan(plan)
    , Track(circuit)
    , Field(roster)
    , Sky(random.Fork("weather"), plan.PreSession, plan.Scheduled) {
    // A car's index is its place in the roster, and Cars, Timing and Changed all share it. Who
    // points into the roster, which must therefore outlive the world and keep its drivers in
    // place.
    const size_t n = roster.Drivers.size();
    Cars.resize(n);
    Timing.resize(n);
    Changed.assign(n, 1);
    for (size_t i = 0; i < n; ++i) {
        Cars[i].Index = static_cast<int>(i);
        Cars[i].Who = &roster.Drivers[i];
        Cars[i].Team = roster.Drivers[i].TeamIndex;
        Order.push_back(static_cast<int>(i));
        Timing[i].Position = static_cast<int>(i) + 1;
        for (int s = 0; s < Circuit::SectorCount; ++s)
            Timing[i].Sectors[s].Segments.assign(Circuit::SegmentsPerSector[s], SegmentStatus::None);
    }
}

void World::MarkAllChanged() {
    Changed.assign(Changed.size(), 1);
}

void World::AddMessage(RaceControlMessage message) {
    // The time is overwritten whatever the caller set; the lap is filled in only during a race
    // that has begun its first lap.
    message.Time = Now;
    if (Plan.IsRace() && Session.CurrentLap > 0) message.Lap = Session.CurrentLap;
    Session.Messages.push_back(std::move(message));
}

void World::SetTrack(TrackCode code) {
    // Repeating the current code adds no entry, so the series holds changes only.
    if (Session.Track == code) return;
    Session.Track = code;
    Session.StatusSeries.push_back({Now, "", TrackCodeName(code)});
}

void World::SetStatus(const std::string& status) {
    // This also keeps a repeated "Finished" from moving the finish time.
    if (Session.Status == status) return;
    Session.Status = status;
    Session.StatusSeries.push_back({Now, status, ""});
    if (status == "Finished") Session.FinishedAt = Now;
}

const char* TrackCodeName(TrackCode code) {
    switch (code) {
    case TrackCode::AllClear:
        return "AllClear";
    case TrackCode::Yellow:
        return "Yellow";
    case TrackCode::SCDeployed:
        return "SCDeployed";
    case TrackCode::Red:
        return "Red";
    case TrackCode::VSCDeployed:
        return "VSCDeployed";
    case TrackCode::VSCEnding:
        return "VSCEnding";
    }
    return "Unknown";
}

} // namespace SessionGen
