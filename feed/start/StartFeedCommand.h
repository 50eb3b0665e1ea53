// Runs the connection negotiation of a launched session, then the first seek: a replay (or a live
// launch whose stream was offline) places the clock 10 s before the session started.
#pragma once

#include "feed/streaming/OmbrixController.h"
#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandResponse.h"
#include "model/SessionModel.h"
#include "playback/clock/PlaybackModel.h"

#include <memory>

namespace StreamFeeds {

class StartFeedCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(Controller, SessionModel, PlaybackModel, Service))

public:
    static constexpr double REPLAY_SESSION_PREROLL = 10;

    void Execute() override;

    std::shared_ptr<OmbrixController> Controller;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<OmbrixService> Service; // the session's start time

private:
    using ResponsePtr = Commands::CommandResponsePtr;

    void NegotiationResult(const ResponsePtr& response);
    void SeekResult(const ResponsePtr& response);
};

} // namespace StreamFeeds
