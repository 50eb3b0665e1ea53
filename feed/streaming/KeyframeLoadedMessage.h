// Sent through the message queue once a session's first keyframe is stored: the clock starts.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class KeyframeLoadedMessage : public Messaging::MessageOf<KeyframeLoadedMessage> {
public:
    auto SetKeyframe(std::shared_ptr<OmbrixData2> keyframe) { return Set(Keyframe, std::move(keyframe)); }

    std::shared_ptr<OmbrixData2> Keyframe;
};

} // namespace StreamFeeds
