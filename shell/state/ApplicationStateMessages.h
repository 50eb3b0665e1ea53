// The notifications of the application's life cycle.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "shell/common/ApplicationCloseMessages.h"
#include "shell/common/ApplicationConfigData.h"

#include <memory>

namespace Korvane {

using Messaging::Message;
using Messaging::MessageOf;

// Makes ApplicationStateController enter StartingUp and pass the configuration on to the start-up
// command.
class ApplicationStartUpBeginMessage : public MessageOf<ApplicationStartUpBeginMessage> {
public:
    auto SetConfiguration(std::shared_ptr<ApplicationConfigData> value) {
        return Set(Configuration, std::move(value));
    }
    std::shared_ptr<ApplicationConfigData> Configuration;
};

// ApplicationStateController sends this after it has set Started, and not when start-up fails.
class ApplicationStartUpCompleteMessage : public MessageOf<ApplicationStartUpCompleteMessage> {};

// Paused true asks for a pause, false for a return to the state recorded before it.
class ApplicationPauseMessage : public MessageOf<ApplicationPauseMessage> {
public:
    auto SetPaused(bool value) { return Set(Paused, value); }
    bool Paused = false;
};

// Sent by the shut-down command after its release steps, whether or not the scene Outro loaded.
class CloseApplicationMessage : public MessageOf<CloseApplicationMessage> {};

} // namespace Korvane
