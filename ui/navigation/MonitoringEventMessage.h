// A monitoring record for the host (the nav bars' tab-change timing, the shell's life-cycle marks): an
// event name and its JSON data. The host bridge hears it.
#pragma once

#include "framework/messages/Message.h"

#include <memory>
#include <string>

namespace Korvane {

class MonitoringEventMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<MonitoringEventMessage> InstanceOf() {
        return std::make_shared<MonitoringEventMessage>();
    }
    std::shared_ptr<MonitoringEventMessage> SetEventName(std::string value) {
        EventName = std::move(value);
        return SharedFrom(this);
    }
    std::shared_ptr<MonitoringEventMessage> SetEventData(std::string value) {
        EventData = std::move(value);
        return SharedFrom(this);
    }
    std::string EventName;
    std::string EventData;
};

} // namespace Korvane
