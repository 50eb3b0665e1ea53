// Sent through the message queue once a session's first keyframe is stored: the clock starts.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class KeyframeLoadedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<KeyframeLoadedMessage> InstanceOf() {
        return std::make_shared<KeyframeLoadedMessage>();
    }
};

} // namespace StreamFeeds
