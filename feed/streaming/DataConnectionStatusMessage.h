// Whether feed data is arriving; sent through the dispatcher when that flag changes.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>

namespace StreamFeeds {

class DataConnectionStatusMessage : public Messaging::MessageOf<DataConnectionStatusMessage> {
public:
    auto SetHasActiveDataConnection(bool value) { return Set(HasActiveDataConnection, value); }

    bool HasActiveDataConnection = false;
};

} // namespace StreamFeeds
