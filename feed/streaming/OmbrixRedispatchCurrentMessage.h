// Asks the feed model to send its current snapshot again (CurrentDeltaChangedMessage with Forced).
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class OmbrixRedispatchCurrentMessage : public Messaging::MessageOf<OmbrixRedispatchCurrentMessage> {};

} // namespace StreamFeeds
