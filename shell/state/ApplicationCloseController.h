// A close asked for by a close control or the host window: asks first when the control wants a
// confirmation and a dialog holder is on screen, else starts the shut-down at once.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "shell/state/ApplicationStateMessages.h"

namespace Korvane {

class ApplicationCloseController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleCloseCommand))

private:
    void HandleCloseCommand(const ApplicationCloseCommandMessage& message);
};

} // namespace Korvane
