// Sent through the message queue once a session's first keyframe is stored: the clock starts.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class KeyframeLoadedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<KeyframeLoadedMessage> InstanceOf() {
        return std::make_shared<KeyframeLoadedMessage>();
    }
    std::shared_ptr<KeyframeLoadedMessage> SetKeyframe(std::shared_ptr<OmbrixData2> keyframe) {
        if (keyframe != Keyframe) Keyframe = std::move(keyframe);
        return SharedFrom(this);
    }

    std::shared_ptr<OmbrixData2> Keyframe;
};

} // namespace StreamFeeds
