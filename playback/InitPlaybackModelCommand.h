#pragma once
// On the first keyframe of a session: resets the data span to the epoch and starts buffering.

#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "playback/clock/PlaybackModel.h"

#include <memory>

namespace Korvane {

class InitPlaybackModelCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(PlaybackModel))

public:
    void Execute() override;

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
};

} // namespace Korvane
