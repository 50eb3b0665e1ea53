// Notifications about the session model: its type changed; the optional pages should rebuild.
#pragma once

#include "feed/topics/SessionType.h"
#include "framework/messages/Message.h"
#include "ui/navigation/ReloadMessage.h"

#include <memory>

namespace Korvane {

class SessionTypeChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<SessionTypeChangedMessage> InstanceOf() {
        return std::make_shared<SessionTypeChangedMessage>();
    }
    std::shared_ptr<SessionTypeChangedMessage> SetSessionType(StreamFeeds::SessionType value) {
        SessionType = value;
        return SharedFrom(this);
    }

    StreamFeeds::SessionType SessionType = StreamFeeds::SessionType::None;
};

} // namespace Korvane
