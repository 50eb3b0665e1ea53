// The notifications the host bridge handles or sends besides the life-cycle ones.
#pragma once

#include "framework/messages/Message.h"

#include <memory>
#include <string>

namespace Korvane {

class AnalyticsLogDTO;

class SendAnalyticsLogMessage
    : public Quillory::Velloch::Framework::Messaging::MessageOf<SendAnalyticsLogMessage> {
public:
    auto SetLogDTO(std::shared_ptr<AnalyticsLogDTO> value) { return Set(LogDTO, std::move(value)); }
    std::shared_ptr<AnalyticsLogDTO> LogDTO;
};

class RedirectURLMessage : public Quillory::Velloch::Framework::Messaging::MessageOf<RedirectURLMessage> {
public:
    auto SetURL(std::string value) { return Set(Url, std::move(value)); }
    std::string Url;
};

class MonitoringEventMessage
    : public Quillory::Velloch::Framework::Messaging::MessageOf<MonitoringEventMessage> {
public:
    auto SetEventName(std::string value) { return Set(EventName, std::move(value)); }
    auto SetEventData(std::string value) { return Set(EventData, std::move(value)); }
    std::string EventName;
    std::string EventData;
};

class HideDevUIMessage : public Quillory::Velloch::Framework::Messaging::MessageOf<HideDevUIMessage> {};

} // namespace Korvane
