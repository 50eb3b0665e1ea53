// The notifications the host bridge handles or sends besides the life-cycle ones.
#pragma once

#include "framework/messages/Message.h"
#include "ui/navigation/MonitoringEventMessage.h"

#include <memory>
#include <string>

namespace Korvane {

class AnalyticsLogDTO;

class SendAnalyticsLogMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<SendAnalyticsLogMessage> InstanceOf() {
        return std::make_shared<SendAnalyticsLogMessage>();
    }
    std::shared_ptr<SendAnalyticsLogMessage> SetLogDTO(std::shared_ptr<AnalyticsLogDTO> value) {
        LogDTO = std::move(value);
        return SharedFrom(this);
    }
    std::shared_ptr<AnalyticsLogDTO> LogDTO;
};

class RedirectURLMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<RedirectURLMessage> InstanceOf() { return std::make_shared<RedirectURLMessage>(); }
    std::shared_ptr<RedirectURLMessage> SetURL(std::string value) {
        Url = std::move(value);
        return SharedFrom(this);
    }
    std::string Url;
};

class HideDevUIMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<HideDevUIMessage> InstanceOf() { return std::make_shared<HideDevUIMessage>(); }
};

} // namespace Korvane
