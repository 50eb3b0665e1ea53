/*
 * Zeroes the furthest time and empties both event lists in place, so other holders of the shared
 * lists see them emptied.
 */
#include "playback/clock/SessionUtil.h"

#include "playback/clock/PlaybackModel.h"

namespace Korvane {

void SessionUtil::Forget(PlaybackModel* playbackModel) {
    if (!playbackModel) return;
    playbackModel->ResetMaxTravelledTime();
    if (playbackModel->Events) playbackModel->Events->clear();
    if (playbackModel->RaceControlEvents) playbackModel->RaceControlEvents->clear();
}

} // namespace Korvane
