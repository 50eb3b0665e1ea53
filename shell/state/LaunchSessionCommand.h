// Turns a launch description into a running session: starts the application again when it had shut
// down, stops what was playing and hands the description to the session model, which starts the feed.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "playback/PlaybackController.h"
#include "shell/common/ApplicationConfigModel.h"
#include "shell/common/ApplicationStateModel.h"
#include "shell/common/LaunchSessionCommandRequest.h"
#include "shell/loading/LoadingViewModel.h"

#include <memory>

namespace Korvane {

// The failure reason of a launch that started no session: refused in the state it arrived in, or its
// restart from ShutDown failed (State is then ShutDown).
struct LaunchRefused {
    ApplicationState State = ApplicationState::None;
};

class LaunchSessionCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(ApplicationStateModel, ApplicationConfigModel,
                                              PlaybackController, DataConnectionViewModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::ApplicationStateModel> ApplicationStateModel;
    std::shared_ptr<Korvane::ApplicationConfigModel> ApplicationConfigModel;
    std::shared_ptr<Korvane::PlaybackController> PlaybackController;
    std::shared_ptr<Korvane::DataConnectionViewModel> DataConnectionViewModel;

private:
    void Restart();
    void RestartFailed();
    void Launch();
    void SetProgress(float progress);
};

} // namespace Korvane
