// The notifications of the application's life cycle.
#pragma once

#include "framework/messages/Message.h"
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

class ApplicationShutDownBeginMessage : public Message {
public:
    static std::shared_ptr<ApplicationShutDownBeginMessage> InstanceOf() {
        return std::make_shared<ApplicationShutDownBeginMessage>();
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

class ApplicationCloseCommandMessage : public Message {
public:
    static std::shared_ptr<ApplicationCloseCommandMessage> InstanceOf() {
        return std::make_shared<ApplicationCloseCommandMessage>();
    }
    std::shared_ptr<ApplicationCloseCommandMessage> SetConfirmDialog(bool value) {
        ConfirmDialog = value;
        return SharedFrom(this);
    }
    bool ConfirmDialog = false;
};

class CloseApplicationMessage : public Message {
public:
    static std::shared_ptr<CloseApplicationMessage> InstanceOf() {
        return std::make_shared<CloseApplicationMessage>();
    }
};

} // namespace Korvane
