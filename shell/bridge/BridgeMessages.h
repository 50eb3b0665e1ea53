// The notifications the host bridge handles or sends besides the life-cycle ones.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "shell/common/HideDevUIMessage.h"
#include "shell/common/RedirectURLMessage.h"
#include "ui/navigation/MonitoringEventMessage.h"

#include <memory>
#include <string>

namespace Korvane {

class AnalyticsLogDTO;

class SendAnalyticsLogMessage : public Messaging::MessageOf<SendAnalyticsLogMessage> {
public:
    auto SetLogDTO(std::shared_ptr<AnalyticsLogDTO> value) { return Set(LogDTO, std::move(value)); }
    std::shared_ptr<AnalyticsLogDTO> LogDTO;
};

} // namespace Korvane
