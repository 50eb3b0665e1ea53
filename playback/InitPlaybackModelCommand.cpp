/*
 * Resets the playback model's delta times to their defaults, then applies the request and starts
 * buffering.
 */
#include "playback/InitPlaybackModelCommand.h"

#include "feed/processor/OmbrixData2.h"
#include "playback/clock/PlaybackRequests.h"

namespace Korvane {

void InitPlaybackModelCommand::Execute() {
    if (!PlaybackModel) return Failure();
    auto request = std::dynamic_pointer_cast<InitPlaybackModelCommandRequest>(Payload());
    PlaybackModel->SetFirstDeltaTime(PlaybackModel::DEFAULT_FIRST_DELTA_TIME, true);
    PlaybackModel->SetLastDeltaTime(PlaybackModel::DEFAULT_LAST_DELTA_TIME, true);
    if (request) PlaybackModel->SetFirstDeltaTime(request->Epoc);
    // The first delta time is already taken from the request here, so a missing keyframe or
    // session info fails the command but keeps it.
    if (!request || !request->Keyframe || !request->Keyframe->SessionInfo) return Failure();
    PlaybackModel->SetPlayState(PlayState::Buffering);
    Result();
}

} // namespace Korvane
