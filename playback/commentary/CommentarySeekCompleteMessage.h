// The commentary player has positioned its stream.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane::Commentary {

class CommentarySeekCompleteMessage : public Messaging::MessageOf<CommentarySeekCompleteMessage> {};

} // namespace Korvane::Commentary
