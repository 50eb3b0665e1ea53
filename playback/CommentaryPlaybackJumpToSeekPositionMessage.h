// Tells the commentary to follow a jump of the clock.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class CommentaryPlaybackJumpToSeekPositionMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<CommentaryPlaybackJumpToSeekPositionMessage> InstanceOf() {
        return std::make_shared<CommentaryPlaybackJumpToSeekPositionMessage>();
    }
};

} // namespace Korvane
