// Notifications about the session model: its type changed; the optional pages should rebuild.
#pragma once

#include "feed/topics/SessionType.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "ui/navigation/ReloadMessage.h"

#include <memory>

namespace Korvane {

class SessionTypeChangedMessage : public Messaging::MessageOf<SessionTypeChangedMessage> {
public:
    auto SetSessionType(StreamFeeds::SessionType value) { return Set(SessionType, value); }

    StreamFeeds::SessionType SessionType = StreamFeeds::SessionType::None;
};

} // namespace Korvane
