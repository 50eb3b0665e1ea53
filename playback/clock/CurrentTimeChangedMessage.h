#pragma once
// The tick of the module: sent synchronously on every change of the clock's current time.

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class CurrentTimeChangedMessage : public Messaging::MessageOf<CurrentTimeChangedMessage> {
public:
    auto SetCurrentTime(double value) { return Set(CurrentTime, value); }

    double CurrentTime = 0; // seconds since the feed's epoch
};

} // namespace Korvane
