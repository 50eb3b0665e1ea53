// Tells the main thread the session information changed: the whole state from a keyframe, or only
// the fields a delta holds. Sent through the message queue.
#pragma once

#include "feed/topics/SessionInfo.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class SessionInfoChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<SessionInfoChangedMessage> InstanceOf() {
        return std::make_shared<SessionInfoChangedMessage>();
    }
    std::shared_ptr<SessionInfoChangedMessage>
    SetSessionInfo(std::shared_ptr<StreamFeeds::SessionInfo> value) {
        SessionInfo = std::move(value);
        return SharedFrom(this);
    }

    std::shared_ptr<StreamFeeds::SessionInfo> SessionInfo; // none when it could not be read
};

} // namespace StreamFeeds
