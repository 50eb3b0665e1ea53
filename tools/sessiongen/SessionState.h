// The session-wide state the simulation keeps: status, clock, track flags and the growing message lists.
#pragma once

#include "tools/sessiongen/TimeText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace SessionGen {

struct RaceControlMessage {
    Millis Time = 0;
    std::optional<int> Lap;
    std::string Category; // Other, Flag, Drs, SafetyCar, CarEvent
    std::string Flag;
    std::string Scope; // Track, Sector, Driver or empty
    std::optional<int> Sector;
    std::string RacingNumber;
    std::string Status;
    std::string Mode;
    std::string Message;
};

struct RadioCapture {
    Millis Time = 0;
    std::string RacingNumber;
    std::string Path; // relative to the session folder
    uint64_t ToneSeed = 0;
};

struct StatusEvent {
    Millis Time = 0;
    std::string SessionStatus; // empty when the event is about the track
    std::string TrackStatus;   // TrackStatus member name, empty when about the session
};

struct SeriesEvent {
    Millis Time = 0;
    std::optional<int> Lap;
    std::optional<int> QualifyingPart;
};

// Track status codes as the feed numbers them.
enum class TrackCode { AllClear = 1, Yellow = 2, SCDeployed = 4, Red = 5, VSCDeployed = 6, VSCEnding = 7 };
const char* TrackCodeName(TrackCode code);

struct SessionState {
    std::string Status = "Inactive";
    int Part = 0; // qualifying part, 1 to 3 once started

    Millis ClockSetAt = 0; // offset at which Remaining was measured
    Millis Remaining = 0;
    bool Extrapolating = false;

    int CurrentLap = 0; // race
    int TotalLaps = 0;
    bool Chequered = false;
    Millis ChequeredAt = 0;
    Millis FinishedAt = -1; // when the session status became Finished

    TrackCode Track = TrackCode::AllClear;
    bool DrsEnabled = false;
    bool PitExitOpen = false;
    std::vector<int> YellowSectors; // marshal sectors under yellow

    std::vector<RaceControlMessage> Messages;
    std::vector<RadioCapture> Radio;
    std::vector<StatusEvent> StatusSeries;
    std::vector<SeriesEvent> Series;

    [[nodiscard]] Millis RemainingAt(Millis now) const {
        return Extrapolating ? std::max<Millis>(0, Remaining - (now - ClockSetAt)) : Remaining;
    }
    [[nodiscard]] bool SafetyCar() const { return Track == TrackCode::SCDeployed; }
    [[nodiscard]] bool VirtualSafetyCar() const {
        return Track == TrackCode::VSCDeployed || Track == TrackCode::VSCEnding;
    }
};

} // namespace SessionGen
