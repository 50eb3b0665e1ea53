// Whether feed data is arriving; sent through the dispatcher when that flag changes.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class DataConnectionStatusMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<DataConnectionStatusMessage> InstanceOf() {
        return std::make_shared<DataConnectionStatusMessage>();
    }
    std::shared_ptr<DataConnectionStatusMessage> SetHasActiveDataConnection(bool value) {
        HasActiveDataConnection = value;
        return SharedFrom(this);
    }

    bool HasActiveDataConnection = false;
};

} // namespace StreamFeeds
