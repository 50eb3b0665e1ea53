// After stored deltas: widens the data span, sets the duration, the planned end and the update time.
#pragma once

#include "framework/Framework.h"
#include "framework/commands/GenericCommand.h"
#include "model/SessionModel.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/clock/PlaybackRequests.h"

#include <memory>

namespace Korvane {

class UpdateDeltaTimeCommand : public Commands::Generic::Command<UpdateDeltaTimeCommandRequest> {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(PlaybackModel, SessionModel))

public:
    void Execute(const std::shared_ptr<UpdateDeltaTimeCommandRequest>& request) override;

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
};

} // namespace Korvane
