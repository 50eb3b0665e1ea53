// A monitoring record for the host (the nav bars' tab-change timing, the shell's life-cycle marks): an
// event name and its JSON data. The host bridge hears it.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>
#include <string>

namespace Korvane {

class MonitoringEventMessage : public Messaging::MessageOf<MonitoringEventMessage> {
public:
    auto SetEventName(std::string value) { return Set(EventName, std::move(value)); }
    auto SetEventData(std::string value) { return Set(EventData, std::move(value)); }
    std::string EventName;
    std::string EventData;
};

} // namespace Korvane
