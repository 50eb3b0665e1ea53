// The notifications of the application's life cycle.
#pragma once

#include "framework/messages/Message.h"
#include "shell/common/ApplicationCloseMessages.h"
#include "shell/common/ApplicationConfigData.h"

#include <memory>

namespace Korvane {

using Quillory::Velloch::Framework::Messaging::Message;

class ApplicationStartUpBeginMessage : public Message {
public:
    static std::shared_ptr<ApplicationStartUpBeginMessage> InstanceOf() {
        return std::make_shared<ApplicationStartUpBeginMessage>();
    }
    std::shared_ptr<ApplicationStartUpBeginMessage>
    SetConfiguration(std::shared_ptr<ApplicationConfigData> value) {
        Configuration = std::move(value);
        return SharedFrom(this);
    }
    std::shared_ptr<ApplicationConfigData> Configuration;
};

class ApplicationStartUpCompleteMessage : public Message {
public:
    static std::shared_ptr<ApplicationStartUpCompleteMessage> InstanceOf() {
        return std::make_shared<ApplicationStartUpCompleteMessage>();
    }
};

class ApplicationPauseMessage : public Message {
public:
    static std::shared_ptr<ApplicationPauseMessage> InstanceOf() {
        return std::make_shared<ApplicationPauseMessage>();
    }
    std::shared_ptr<ApplicationPauseMessage> SetPaused(bool value) {
        Paused = value;
        return SharedFrom(this);
    }
    bool Paused = false;
};

class CloseApplicationMessage : public Message {
public:
    static std::shared_ptr<CloseApplicationMessage> InstanceOf() {
        return std::make_shared<CloseApplicationMessage>();
    }
};

} // namespace Korvane
