// Tells the commentary to follow a jump of the clock.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class CommentaryPlaybackJumpToSeekPositionMessage
    : public Messaging::MessageOf<CommentaryPlaybackJumpToSeekPositionMessage> {};

} // namespace Korvane
