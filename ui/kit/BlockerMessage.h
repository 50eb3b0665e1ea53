// Sent with Blocking true when a layer that must not be covered by the web view opens (a drop-down
// list, a dialog, a blocker component) and with false when it closes.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace Korvane::Common::UI::Components::Blocker::Messages {

class BlockerMessage : public Messaging::MessageOf<BlockerMessage> {
public:
    auto SetBlocking(bool value) { return Set(Blocking, value); }
    bool Blocking = false;
};

// Sends a BlockerMessage through the current context's dispatcher (none: nothing is sent).
void SendBlocking(bool blocking);

} // namespace Korvane::Common::UI::Components::Blocker::Messages
