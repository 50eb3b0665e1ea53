#include "shell/SessionUtil.h"

#include "playback/PlaybackModel.h"

namespace Korvane {

void SessionUtil::Forget(PlaybackModel* playbackModel) {
    if (!playbackModel) return;
    playbackModel->ResetMaxTravelledTime();
    playbackModel->Events.clear();
    playbackModel->RaceControlEvents.clear();
}

} // namespace Korvane
