// Fills the session model from the host's launch description, forgets the previous session's playback
// history and starts the feed; ends with the feed's answer. A failed feed start shows the fatal error
// screen unless the module is shutting down.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "model/InitSessionModelCommandRequest.h"
#include "model/SessionModel.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/common/ApplicationStateModel.h"

#include <memory>

namespace Korvane {

class InitSessionModelCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(SessionModel, PlaybackModel, ApplicationStateModel))

public:
    void Execute() override;

    // The payload when it is an InitSessionModelCommandRequest.
    std::shared_ptr<InitSessionModelCommandRequest> Request() const;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::ApplicationStateModel> ApplicationStateModel;

private:
    void InitFeedResult(const Commands::CommandResponsePtr& response);
    void InitFeedFault(const Commands::CommandResponsePtr& response);
};

} // namespace Korvane
