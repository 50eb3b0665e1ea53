// A new current snapshot; Forced when the current one is sent again on request. Sent synchronously.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class CurrentDeltaChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<CurrentDeltaChangedMessage> InstanceOf() {
        return std::make_shared<CurrentDeltaChangedMessage>();
    }
    std::shared_ptr<CurrentDeltaChangedMessage> SetDelta(std::shared_ptr<OmbrixData2> delta) {
        Delta = std::move(delta);
        return SharedFrom(this);
    }
    std::shared_ptr<CurrentDeltaChangedMessage> SetForced(bool forced) {
        Forced = forced;
        return SharedFrom(this);
    }

    std::shared_ptr<OmbrixData2> Delta;
    bool Forced = false;
};

} // namespace StreamFeeds
