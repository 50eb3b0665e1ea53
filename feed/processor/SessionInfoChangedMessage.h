// Tells the main thread the session information changed: the whole state from a keyframe, or only
// the fields a delta holds. Sent through the message queue.
#pragma once

#include "feed/topics/SessionInfo.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class SessionInfoChangedMessage : public Messaging::MessageOf<SessionInfoChangedMessage> {
public:
    auto SetSessionInfo(std::shared_ptr<StreamFeeds::SessionInfo> value) {
        return Set(SessionInfo, std::move(value));
    }

    std::shared_ptr<StreamFeeds::SessionInfo> SessionInfo; // none when it could not be read
};

} // namespace StreamFeeds
