// The session's timetable: grid or garages before the start, the start, qualifying parts with their
// knock-outs, the chequered flag, and the statuses after it until the recording ends.
#pragma once

#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TimeText.h"

namespace SessionGen {

struct World;
class Strategy;
class Timekeeper;
class Classification;

class SessionFlow {
public:
    SessionFlow(World& world, Strategy& strategy, Timekeeper& timekeeper, Classification& classification,
                Random random);

    void Prepare();
    void Update(Millis now);
    void OnLapsCompleted();
    [[nodiscard]] bool Done(Millis now) const;

private:
    void PrepareRace();
    void PrepareGarages();
    void UpdateRace(Millis now);
    void UpdateQualifying(Millis now);
    void UpdatePractice(Millis now);
    void AfterFinish(Millis now);
    void StartClock(Millis remaining, bool running);
    void Chequer();
    void Finish(int car);
    void GreenLight();
    [[nodiscard]] bool AllIn() const;

    World& world;
    Strategy& strategy;
    Timekeeper& timekeeper;
    Classification& classification;
    Random random;
    bool timeLimitReached = false;
    Millis timeLimitAt = 0;
    int finishers = 0;
    bool rainRiskSent = false;
};

} // namespace SessionGen
