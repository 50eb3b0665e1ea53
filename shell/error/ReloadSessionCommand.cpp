/*
 * Sends the session model's launch description through the launch command again and passes that
 * launch's outcome on as its own, once the responder is called.
 */
#include "shell/error/ReloadSessionCommand.h"

#include "engine/core/Log.h"
#include "shell/common/LaunchSessionCommandRequest.h"

namespace Korvane {

using Commands::CommandResponsePtr;

void ReloadSessionCommand::Execute() {
    if (!SessionModel || !SessionModel->ShellSessionInfo()) {
        engine::Log::Error("[{0}] Execute() no session to reload", ToString());
        return Failure();
    }
    // Launches a copy, so that the request and the session model do not share one object and a
    // change to either cannot reach the other.
    auto launch = LaunchSessionCommandRequest::InstanceOf()->SetShellSessionInfo(
        std::make_shared<ShellSessionInfoDTO>(*SessionModel->ShellSessionInfo()));
    launch->SetResponder(Callback([this](const CommandResponsePtr& response) {
                             // A null response or one without success counts as a failure here
                             // too.
                             if (response && response->Success()) return Result();
                             Failure();
                         }),
                         Callback([this](const CommandResponsePtr&) { Failure(); }));
    Messaging::SendUsing(launch, Dispatcher);
}

} // namespace Korvane
