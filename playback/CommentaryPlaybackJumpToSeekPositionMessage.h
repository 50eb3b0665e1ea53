// Tells the commentary to follow a jump of the clock.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class CommentaryPlaybackJumpToSeekPositionMessage
    : public Quillory::Velloch::Framework::Messaging::MessageOf<CommentaryPlaybackJumpToSeekPositionMessage> {
};

} // namespace Korvane
