// The notifications that end the module: shut-down begins, and the close command of a page's header
// (which may ask for a confirmation). Pages send them, so they sit below the shell.
#pragma once

#include "framework/messages/Message.h"

#include <memory>

namespace Korvane {

class ApplicationShutDownBeginMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ApplicationShutDownBeginMessage> InstanceOf() {
        return std::make_shared<ApplicationShutDownBeginMessage>();
    }
};

class ApplicationCloseCommandMessage : public Quillory::Velloch::Framework::Messaging::Message {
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

} // namespace Korvane
