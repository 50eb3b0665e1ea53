// A race-state change, announced to the progress lines so they take the state's colours and message.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "model/RaceStateModel.h"

#include <memory>

namespace Korvane::Display {

class RaceStateChangeMessage : public Messaging::IMessage {
public:
    explicit RaceStateChangeMessage(Korvane::RaceState state)
        : State(state) {}
    static std::shared_ptr<RaceStateChangeMessage> InstanceWith(Korvane::RaceState state) {
        return std::make_shared<RaceStateChangeMessage>(state);
    }

    Korvane::RaceState State;
};

} // namespace Korvane::Display
