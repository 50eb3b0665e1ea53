// The notifications of the application's life cycle.
#pragma once

#include "framework/messages/Message.h"
#include "shell/common/ApplicationConfigData.h"

#include <memory>

namespace Korvane {

using Quillory::Velloch::Framework::Messaging::Message;
using Quillory::Velloch::Framework::Messaging::MessageOf;

class ApplicationStartUpBeginMessage : public MessageOf<ApplicationStartUpBeginMessage> {
public:
    auto SetConfiguration(std::shared_ptr<ApplicationConfigData> value) {
        return Set(Configuration, std::move(value));
    }
    std::shared_ptr<ApplicationConfigData> Configuration;
};

class ApplicationStartUpCompleteMessage : public MessageOf<ApplicationStartUpCompleteMessage> {};

class ApplicationShutDownBeginMessage : public MessageOf<ApplicationShutDownBeginMessage> {};

class ApplicationPauseMessage : public MessageOf<ApplicationPauseMessage> {
public:
    auto SetPaused(bool value) { return Set(Paused, value); }
    bool Paused = false;
};

class ApplicationCloseCommandMessage : public MessageOf<ApplicationCloseCommandMessage> {
public:
    auto SetConfirmDialog(bool value) { return Set(ConfirmDialog, value); }
    bool ConfirmDialog = false;
};

class CloseApplicationMessage : public MessageOf<CloseApplicationMessage> {};

} // namespace Korvane
