// A race-state change, announced to the progress lines so they take the state's colours and message.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "model/RaceStateModel.h"

#include <memory>

namespace Korvane::Display {

class RaceStateChangeMessage : public Messaging::MessageOf<RaceStateChangeMessage, Messaging::IMessage> {
public:
    auto SetState(Korvane::RaceState value) { return Set(State, value); }

    Korvane::RaceState State = Korvane::RaceState::AllClear;
};

} // namespace Korvane::Display
