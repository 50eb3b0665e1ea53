#include "playback/PlaybackController.h"

#include "framework/injection/Injector.h"

namespace Korvane {

void PlaybackController::Inject(Quillory::Velloch::Injector& injector) {
    Controller::Inject(injector);
    injector.Field("PlaybackModel", PlaybackModel);
}

void PlaybackController::StopPlayback() {
    if (PlaybackModel) PlaybackModel->SetPlayState(PlayState::Stopped);
}

} // namespace Korvane
