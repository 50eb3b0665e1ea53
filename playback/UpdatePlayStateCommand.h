#pragma once
// A direct play-state setter; Unknown keeps the present state.

#include "framework/Framework.h"
#include "framework/commands/Command.h"
#include "playback/clock/PlaybackModel.h"

#include <memory>

namespace Korvane {

class UpdatePlayStateCommand : public Commands::Command {
    VELLOCH_CONFIGURE(Command, VELLOCH_INJECT(Model))

public:
    void Execute() override;

    std::shared_ptr<PlaybackModel> Model;
};

} // namespace Korvane
