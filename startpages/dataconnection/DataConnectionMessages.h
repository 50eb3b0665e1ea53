// What reaches the data-connection page: the feed's progress message (with the total download size)
// and an error message that shows the error page.
#pragma once

#include "feed/signalr/ProgressDataConnectionMessage.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>
#include <string>

namespace Korvane {

using StreamFeeds::ProgressDataConnectionMessage;

class ErrorDataConnectionMessage : public Messaging::MessageOf<ErrorDataConnectionMessage> {
public:
    const std::string& Message() const { return _message; }
    auto SetMessage(std::string value) { return Set(_message, std::move(value)); }

private:
    std::string _message;
};

} // namespace Korvane
