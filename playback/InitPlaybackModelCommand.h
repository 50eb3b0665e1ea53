#pragma once
// On the first keyframe of a session: resets the data span to the epoch and starts buffering.

#include "framework/commands/Command.h"
#include "playback/PlaybackModel.h"

#include <memory>

namespace Korvane {

class InitPlaybackModelCommand : public Quillory::Velloch::Framework::Commands::Command {
public:
    void Inject(Quillory::Velloch::Injector& injector) override;
    void Execute() override;

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
};

} // namespace Korvane
