// Sets the application state from the start-up, shut-down and pause messages, and runs the start-up
// and shut-down commands.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/loading/LoadingViewModel.h"
#include "shell/state/ApplicationStateMessages.h"

#include <memory>

namespace Korvane {

class ApplicationStateController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(ApplicationStateModel, LoadingViewModel),
                      VELLOCH_HANDLERS(HandleStartUpBegin, HandleShutDownBegin, HandlePause))

public:
    std::shared_ptr<Korvane::ApplicationStateModel> ApplicationStateModel;
    std::shared_ptr<Korvane::LoadingViewModel> LoadingViewModel;

private:
    void HandleStartUpBegin(const ApplicationStartUpBeginMessage& message);
    void HandleShutDownBegin(const ApplicationShutDownBeginMessage& message);
    void HandlePause(const ApplicationPauseMessage& message);
};

} // namespace Korvane
