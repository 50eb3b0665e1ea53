/*
 * Readies a playback model for another session by resetting its furthest time and emptying its
 * event lists in place.
 */
#include "shell/SessionUtil.h"

#include "playback/PlaybackModel.h"

namespace Korvane {

void SessionUtil::Forget(PlaybackModel* playbackModel) {
    if (!playbackModel) return;
    playbackModel->ResetMaxTravelledTime();
    if (playbackModel->Events) playbackModel->Events->clear();
    if (playbackModel->RaceControlEvents) playbackModel->RaceControlEvents->clear();
}

} // namespace Korvane
