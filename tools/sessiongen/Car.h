// One car of the simulation: where it is, how fast it goes and what it is about to do.
#pragma once

#include "tools/sessiongen/TimeText.h"

#include <optional>
#include <string>
#include <vector>

namespace SessionGen {

struct Driver;

enum class Compound { Soft, Medium, Hard, Intermediate, Wet };
const char* CompoundName(Compound compound);
bool IsSlick(Compound compound);

struct Stint {
    Compound Tyre = Compound::Medium;
    bool New = true;
    int StartLaps = 0; // laps the set had when fitted
    int Laps = 0;      // laps driven on it in this stint
    std::optional<Millis> BestLap;
    int BestLapNumber = 0;
};

enum class Activity {
    Garage,   // in the team's box, waiting for its next run
    Grid,     // on its grid slot before the start
    Running,  // on track or in the pit lane
    Finished, // took the chequered flag, driving back
    Parked,   // back in the box for good
    Retired
};

// How hard the car is driven on its current lap.
enum class Style { Race, Out, Push, Cool, In };

struct Car {
    int Index = 0;
    const Driver* Who = nullptr;
    int Team = 0;
    double Pace = 1.0;     // lap-time multiplier of car and driver
    double LapNoise = 1.0; // this lap's form
    double SegmentNoise = 1.0;

    double Distance = 0; // metres: laps * length + distance into the lap; negative on the grid
    double Speed = 0;    // m/s
    Activity State = Activity::Garage;
    Style Mode = Style::Race;

    bool InPitLane = false;
    bool StopAtBox = false;   // a pit stop is due at the box on this visit
    bool ChangeTyres = false; // fit NextTyre during that stop
    bool ParkAtBox = false;   // the run ends in the garage
    bool WantsPit = false;    // turn into the pit lane at the next entry
    bool RetireInPit = false;
    Millis StationaryUntil = 0;
    Millis StartDelay = 0; // reaction at the start
    Compound NextTyre = Compound::Medium;
    bool NextTyreNew = true;
    int NextTyreAge = 0;
    Millis Penalty = 0; // time to serve at the next stop

    int PassingTicks = 0;
    double GapAhead = 99; // seconds to the car physically ahead on track
    bool DrsEligible = false;
    bool DrsOpen = false;
    bool Lapped = false; // being lapped by the car behind (blue flags)

    std::vector<Stint> Stints;
    int PitStops = 0;
    int LapsCompleted = 0;
    int PushLapsLeft = 0;
    int FinishOrder = 0;

    [[nodiscard]] bool OnTrack() const { return State == Activity::Running || State == Activity::Finished; }
    [[nodiscard]] Stint& CurrentStint() { return Stints.back(); }
    [[nodiscard]] const Stint& CurrentStint() const { return Stints.back(); }
    [[nodiscard]] int TyreAge() const {
        return Stints.empty() ? 0 : Stints.back().StartLaps + Stints.back().Laps;
    }
};

} // namespace SessionGen
