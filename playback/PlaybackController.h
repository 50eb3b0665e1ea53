// Runs the session clock; the only part that moves it.
#pragma once

#include "framework/mvc/Controller.h"
#include "playback/PlaybackModel.h"

#include <memory>

namespace Korvane {

class PlaybackController : public Quillory::Velloch::Framework::Controller {
    VELLOCH_CONFIGURE(PlaybackController, Controller, VELLOCH_INJECT(PlaybackModel))

public:
    // Stops the clock.
    void StopPlayback();

    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
};

} // namespace Korvane
