/*
 * Launches a session in one or two stages, chosen by the application state. From Started it goes
 * straight to the launch; from ShutDown it runs the start-up command first and launches from that
 * command's callback. The command stays open across these asynchronous stages and ends through
 * Result or Failure in one of the callbacks. Both stages report to one progress bar, each filling
 * half of it.
 */
#include "shell/state/LaunchSessionCommand.h"

#include "engine/core/Log.h"
#include "feed/topics/EnumHelpers.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "model/InitSessionModelCommandRequest.h"
#include "shell/bridge/BridgeMessages.h"
#include "shell/startup/ApplicationStartUpCommand.h"

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

void LaunchSessionCommand::Execute() {
    if (!ApplicationStateModel) return Failure();
    switch (ApplicationStateModel->State()) {
    case ApplicationState::ShutDown:
        return Restart();
    case ApplicationState::Started:
        return Launch();
    default:
        engine::Log::Warning(
            "[{0}] Launch refused in state {1}", ToString(),
            StreamFeeds::EnumHelpers<ApplicationState>::Convert(ApplicationStateModel->State()));
        // The refusing state travels with the failure, so the receiver can tell a refusal from a
        // failure without data.
        return Failure(LaunchRefused{ApplicationStateModel->State()});
    }
}

void LaunchSessionCommand::SetProgress(float progress) {
    if (DataConnectionViewModel) DataConnectionViewModel->SetAssetProgress(progress);
}

void LaunchSessionCommand::Restart() {
    // The start-up command is requested directly here, not through ApplicationStartUpBeginMessage,
    // so this method sets the state itself and RestartFailed puts it back.
    ApplicationStateModel->SetState(ApplicationState::Started);
    auto request = ApplicationStartUpCommandRequest::InstanceOf()->SetConfiguration(
        ApplicationConfigModel ? ApplicationConfigModel->Data() : nullptr);
    // Start-up progress fills the lower half of the bar: 0.4 is shown as 0.2.
    request->SetResponder(Callback([this](const CommandResponsePtr& response) {
                              if (response && response->Success()) return Launch();
                              RestartFailed();
                          }),
                          Callback([this](const CommandResponsePtr&) { RestartFailed(); }),
                          Callback([this](float progress) { SetProgress(progress * 0.5f); }));
    SendUsing(request, Dispatcher);
}

// Back to ShutDown, where the host can launch again or close the module; the failure says that no
// session started, so the bridge takes the next launch.
void LaunchSessionCommand::RestartFailed() {
    engine::Log::Error("[{0}] Restart() start-up failed", ToString());
    ApplicationStateModel->SetState(ApplicationState::ShutDown);
    Failure(LaunchRefused{ApplicationState::ShutDown});
}

void LaunchSessionCommand::Launch() {
    auto request = std::dynamic_pointer_cast<LaunchSessionCommandRequest>(Payload());
    if (!request || !request->ShellSessionInfo) return Failure();
    // The old playback stops before the session model receives the new description.
    if (PlaybackController) PlaybackController->StopPlayback();
    auto init = InitSessionModelCommandRequest::InstanceOf()->SetShellSessionInfo(request->ShellSessionInfo);
    // Session progress fills the upper half: 0.2 becomes (0.2 + 1) * 0.5 = 0.6. A launch without a
    // restart therefore starts at 0.5.
    init->SetResponder(Callback([this](const CommandResponsePtr& response) {
                           if (!response || !response->Success()) return Failure();
                           SendUsing(MonitoringEventMessage::InstanceOf()->SetEventName("Kv_Launched"),
                                     Dispatcher);
                           Result();
                       }),
                       Callback([this](const CommandResponsePtr&) { Failure(); }),
                       Callback([this](float progress) { SetProgress((progress + 1) * 0.5f); }));
    SendUsing(init, Dispatcher);
}

} // namespace Korvane
