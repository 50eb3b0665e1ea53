// The playback clock's current time changed (seconds since the feed's epoch). Sent synchronously.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class CurrentTimeChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<CurrentTimeChangedMessage> InstanceOf() {
        return std::make_shared<CurrentTimeChangedMessage>();
    }
    std::shared_ptr<CurrentTimeChangedMessage> SetCurrentTime(double seconds) {
        CurrentTime = seconds;
        return SharedFrom(this);
    }

    double CurrentTime = 0;
};

} // namespace Korvane
