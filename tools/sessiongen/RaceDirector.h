// Race control: incidents (cars stopping, yellow flags, safety car and virtual safety car periods),
// DRS, blue flags, penalties and deleted laps, each announced as a race-control message and reflected in
// the track status; also picks the moments for team radio.
#pragma once

#include "tools/sessiongen/Random.h"
#include "tools/sessiongen/TimeText.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace SessionGen {

struct World;
struct Car;
class Strategy;
class Timekeeper;

class RaceDirector {
public:
    RaceDirector(World& world, Strategy& strategy, Timekeeper& timekeeper, Random random);

    void Plan(); // chooses the session's incidents; call once the timetable is known
    void Update(Millis now);
    void OnLapsCompleted();

private:
    enum class Neutral { None, SafetyCar, Virtual };

    void At(Millis time, std::function<void()> action);
    void StopCarOnTrack(bool safetyCar, bool virtualSafetyCar);
    void RetireInPits();
    void Yellow(int sector, Millis duration, bool doubleYellow);
    void DeploySafetyCar();
    void DeployVirtualSafetyCar(int sector, Millis duration);
    void EndNeutralisation(int sector);
    void Penalty();
    void Investigation();
    void BlueFlags(Millis now);
    void Drs();
    void Radio(Millis now);
    void Capture(int car, Millis now);
    void RefreshTrackStatus();
    void MarkRetirements();
    [[nodiscard]] int PickRunningCar(bool avoidLeader);
    [[nodiscard]] int MarshalSector(const Car& car) const;
    [[nodiscard]] std::string CarText(int car) const; // "CAR 17 (BRE)"
    [[nodiscard]] std::string LocalClock(Millis at) const;
    void Message(std::string category, std::string flag, std::string scope, std::string text);

    World& world;
    Strategy& strategy;
    Timekeeper& timekeeper;
    Random random;
    std::multimap<Millis, std::function<void()>> pending;
    Neutral neutral = Neutral::None;
    int safetyCarEndsAfterLap = 0;
    bool safetyCarInThisLap = false;
    int drsFromLap = 3;
    std::vector<Millis> lastBlue;
    Millis nextRadio = 0;
    bool winnerRadio = false;
};

} // namespace SessionGen
