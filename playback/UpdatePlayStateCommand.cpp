/*
 * Applies the state in the command's payload to the model; a payload of another type or a missing
 * model ends in Failure with nothing changed.
 */
#include "playback/UpdatePlayStateCommand.h"

#include "playback/clock/PlaybackRequests.h"

namespace Korvane {

void UpdatePlayStateCommand::Execute() {
    auto request = std::dynamic_pointer_cast<UpdatePlayStateCommandRequest>(Payload());
    if (!request || !Model) return Failure();
    PlayState state = request->PlayState == PlayState::Unknown ? Model->GetPlayState() : request->PlayState;
    Model->SetPlayState(state);
    Result();
}

} // namespace Korvane
