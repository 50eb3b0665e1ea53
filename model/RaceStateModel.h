// The race state one banner shows: flags, safety cars, chequered and finished, and the approaching end
// of a qualifying part.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"

#include <boost/describe/enum.hpp>

namespace Korvane {

enum class RaceState : int32_t {
    AllClear = 0,
    YellowFlag = 1,
    RedFlag = 2,
    ChequeredFlag = 3,
    SafetyCar = 4,
    SessionEnding = 5,
    FinishedSession = 6,
    FinishedRace = 7,
    VirtualSafetyCar = 8,
    FinishedSprintRace = 9,
};
BOOST_DESCRIBE_ENUM(RaceState, AllClear, YellowFlag, RedFlag, ChequeredFlag, SafetyCar, SessionEnding,
                    FinishedSession, FinishedRace, VirtualSafetyCar, FinishedSprintRace)

class RaceStateModel : public Framework::Model {
public:
    engine::Event<RaceState> OnRaceStateChanged;

    Korvane::RaceState GetRaceState() const { return _raceState; }
    RaceStateModel& SetRaceState(Korvane::RaceState value) {
        Change(_raceState, value, OnRaceStateChanged);
        return *this;
    }

private:
    Korvane::RaceState _raceState = Korvane::RaceState::AllClear;
};

} // namespace Korvane
