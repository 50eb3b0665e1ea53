// The notifications that end the module: shut-down begins, and the close command of a page's header
// (which may ask for a confirmation). Pages send them, so they sit below the shell.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane {

class ApplicationShutDownBeginMessage : public Messaging::MessageOf<ApplicationShutDownBeginMessage> {};

class ApplicationCloseCommandMessage : public Messaging::MessageOf<ApplicationCloseCommandMessage> {
public:
    auto SetConfirmDialog(bool value) { return Set(ConfirmDialog, value); }
    bool ConfirmDialog = false;
};

} // namespace Korvane
