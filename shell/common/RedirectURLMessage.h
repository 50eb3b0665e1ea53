// Asks the host bridge to open an address with the system's handler. Below the bridge so that the
// views that open links can send it.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <string>

namespace Korvane {

class RedirectURLMessage : public Messaging::MessageOf<RedirectURLMessage> {
public:
    auto SetURL(std::string value) { return Set(Url, std::move(value)); }
    std::string Url;
};

} // namespace Korvane
