// Sent through the message queue after each stored batch of deltas. Its Delta is always none: the
// listeners only learn that data arrived.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class DeltaLoadedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<DeltaLoadedMessage> InstanceOf() { return std::make_shared<DeltaLoadedMessage>(); }
    std::shared_ptr<DeltaLoadedMessage> SetDelta(std::shared_ptr<OmbrixData2> delta) {
        if (delta != Delta) Delta = std::move(delta);
        return SharedFrom(this);
    }

    std::shared_ptr<OmbrixData2> Delta;
};

} // namespace StreamFeeds
