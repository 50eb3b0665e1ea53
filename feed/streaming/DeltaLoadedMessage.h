// Sent through the message queue after each stored batch of deltas. Its Delta is always none: the
// listeners only learn that data arrived.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class DeltaLoadedMessage : public Messaging::MessageOf<DeltaLoadedMessage> {
public:
    auto SetDelta(std::shared_ptr<OmbrixData2> delta) { return Set(Delta, std::move(delta)); }

    std::shared_ptr<OmbrixData2> Delta;
};

} // namespace StreamFeeds
