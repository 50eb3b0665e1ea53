// Runs the session clock; the only part that moves it.
#pragma once

#include "framework/mvc/Controller.h"
#include "playback/PlaybackModel.h"

#include <memory>

namespace Korvane {

class PlaybackController : public Quillory::Velloch::Framework::Controller {
public:
    void Inject(Quillory::Velloch::Injector& injector) override;

    // Stops the clock.
    void StopPlayback();

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
};

} // namespace Korvane
