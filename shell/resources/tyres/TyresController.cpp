#include "shell/resources/tyres/TyresController.h"

#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/resources/tyres/LoadTyresConfigDataCommand.h"

namespace Korvane {

void TyresController::Begin() {
    Controller::Begin();
    if (SessionModel)
        SessionModel->OnSessionInfoChanged.AddListener(this, &TyresController::HandleSessionInfoChanged);
    Load();
}

void TyresController::End() {
    Controller::End();
    if (SessionModel)
        SessionModel->OnSessionInfoChanged.RemoveListener(this, &TyresController::HandleSessionInfoChanged);
}

void TyresController::Load() {
    // The model keeps what it had on a failure; nothing to do with either answer.
    Messaging::SendUsing(LoadTyresConfigDataCommandRequest::InstanceOf(), Dispatcher);
}

} // namespace Korvane
