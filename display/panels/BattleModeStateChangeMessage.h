// The driver tracker's battle mode as a telemetry card announces it: switching a card's battle-mode
// button on asks to wait for a second driver to compare with.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane::Display {

enum class BattleModeState : std::int32_t { Default = 0, WaitingForAnotherDriver = 1, BattleMode = 2 };
BOOST_DESCRIBE_ENUM(BattleModeState, Default, WaitingForAnotherDriver, BattleMode)

class BattleModeStateChangeMessage
    : public Messaging::MessageOf<BattleModeStateChangeMessage> {
public:
    auto SetState(BattleModeState value) { return Set(State, value); }
    BattleModeState State = BattleModeState::Default;
};

} // namespace Korvane::Display
