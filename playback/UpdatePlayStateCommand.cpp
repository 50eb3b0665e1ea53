#include "playback/UpdatePlayStateCommand.h"

#include "framework/injection/Injector.h"
#include "playback/PlaybackRequests.h"

namespace Korvane {

void UpdatePlayStateCommand::Inject(Quillory::Velloch::Injector& injector) {
    Command::Inject(injector);
    injector.Field("Model", Model);
}

void UpdatePlayStateCommand::Execute() {
    auto request = std::dynamic_pointer_cast<UpdatePlayStateCommandRequest>(Payload());
    if (!request || !Model) return Failure();
    PlayState state = request->PlayState == PlayState::Unknown ? Model->GetPlayState() : request->PlayState;
    Model->SetPlayState(state);
    Result();
}

} // namespace Korvane
