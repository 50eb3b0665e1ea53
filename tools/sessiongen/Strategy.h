// The teams' decisions: race tyres and pit stops (planned, under a safety car, for rain), and the runs of
// practice and qualifying (when a car leaves its garage, how many laps it pushes, when it comes in).
#pragma once

#include "tools/sessiongen/Car.h"
#include "tools/sessiongen/Random.h"

#include <deque>
#include <vector>

namespace SessionGen {

struct World;
struct LapEvent;
class Timekeeper;

class Strategy {
public:
    Strategy(World& world, Timekeeper& timekeeper, Random random);

    void PrepareRace(const std::vector<int>& grid);
    void PreparePractice(Millis start, Millis length);
    void PreparePart(int part, Millis start, Millis length);
    void CancelRuns(int car);

    void Update(Millis now);
    void OnLap(const LapEvent& lap);
    void OnSafetyCar();
    void SendToPits(Car& car, Compound tyre, bool fresh);

private:
    struct Run {
        Millis Leave;
        int PushLaps;
        Compound Tyre;
        bool New;
    };

    void RaceLap(Car& car);
    void RunLap(Car& car);
    void Leave(Car& car, const Run& run, Millis now);
    void FitTyres(Car& car, Compound tyre, bool fresh, int age);
    [[nodiscard]] Compound WetChoice(Compound dry) const;
    [[nodiscard]] Millis LapEstimate() const;

    World& world;
    Timekeeper& timekeeper;
    Random random;
    std::vector<std::vector<int>> stopLaps;
    std::vector<std::vector<Compound>> stopTyres;
    std::vector<std::deque<Run>> runs;
    std::vector<Activity> lastState;
};

} // namespace SessionGen
