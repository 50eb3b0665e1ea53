// What reaches the data-connection page: the feed's progress message (with the total download size)
// and an error message that shows the error page.
#pragma once

#include "feed/signalr/ProgressDataConnectionMessage.h"
#include "framework/messages/Message.h"

#include <memory>
#include <string>

namespace Korvane {

using StreamFeeds::ProgressDataConnectionMessage;

class ErrorDataConnectionMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ErrorDataConnectionMessage> InstanceOf() {
        return std::make_shared<ErrorDataConnectionMessage>();
    }
    const std::string& Message() const { return _message; }
    std::shared_ptr<ErrorDataConnectionMessage> SetMessage(std::string value) {
        if (value != _message) _message = std::move(value);
        return SharedFrom(this);
    }

private:
    std::string _message;
};

} // namespace Korvane
