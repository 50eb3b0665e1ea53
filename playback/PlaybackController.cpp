#include "playback/PlaybackController.h"

namespace Korvane {

void PlaybackController::StopPlayback() {
    if (PlaybackModel) PlaybackModel->SetPlayState(PlayState::Stopped);
}

} // namespace Korvane
