#pragma once
// The tick of the module: sent synchronously on every change of the clock's current time.

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class CurrentTimeChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<CurrentTimeChangedMessage> InstanceOf() {
        return std::make_shared<CurrentTimeChangedMessage>();
    }
    std::shared_ptr<CurrentTimeChangedMessage> SetCurrentTime(double value) {
        if (value != CurrentTime) CurrentTime = value;
        return SharedFrom(this);
    }

    double CurrentTime = 0; // seconds since the feed's epoch
};

} // namespace Korvane
