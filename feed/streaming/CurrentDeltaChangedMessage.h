// A new current snapshot; Forced when the current one is sent again on request. Sent synchronously.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class CurrentDeltaChangedMessage : public Messaging::MessageOf<CurrentDeltaChangedMessage> {
public:
    auto SetDelta(std::shared_ptr<OmbrixData2> delta) { return Set(Delta, std::move(delta)); }
    auto SetForced(bool forced) { return Set(Forced, forced); }

    std::shared_ptr<OmbrixData2> Delta;
    bool Forced = false;
};

} // namespace StreamFeeds
