/*
 * Moves the shared state model through the application's life cycle in answer to messages.
 * Start-up and shut-down each set a transitional state, send a command request and leave the final
 * state to the request's callbacks. Pausing sends no command: it stores the current state in the
 * model and puts it back on resume. The model is checked before each use, so the requests go out
 * even without one.
 */
#include "shell/state/ApplicationStateController.h"

#include "engine/core/Log.h"
#include "feed/topics/EnumHelpers.h"
#include "framework/Framework.h"
#include "framework/injection/Injector.h"
#include "framework/messages/Gateway.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/startup/ApplicationStartUpCommand.h"
#include "shell/state/ShutDownCommand.h"

#include <any>

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

namespace {

std::string_view Name(ApplicationState state) {
    return StreamFeeds::EnumHelpers<ApplicationState>::Convert(state);
}

// The pointer form of any_cast gives null instead of throwing, so a missing response and data that
// is not a string both come back as an empty text.
std::string DataText(const CommandResponsePtr& response) {
    if (!response) return {};
    if (const auto* text = std::any_cast<std::string>(&response->Data())) return *text;
    return {};
}

} // namespace

void ApplicationStateController::HandleStartUpBegin(const ApplicationStartUpBeginMessage& message) {
    if (ApplicationStateModel) ApplicationStateModel->SetState(ApplicationState::StartingUp);
    auto request = ApplicationStartUpCommandRequest::InstanceOf()->SetConfiguration(message.Configuration);
    // The callbacks are attached before the request is sent, so that an answer arriving during the
    // send still finds them.
    request->SetResponder(
        [this](const CommandResponsePtr& response) {
            if (!response || !response->Success()) return;
            // The fault of an earlier attempt is cleared before the state becomes Started, so code
            // that reacts to Started finds no stale fault.
            if (ApplicationStateModel) ApplicationStateModel->SetStartUpFault(std::nullopt);
            if (ApplicationStateModel) ApplicationStateModel->SetState(ApplicationState::Started);
            SendUsing(ApplicationStartUpCompleteMessage::InstanceOf(), Dispatcher);
        },
        [this](const CommandResponsePtr& response) {
            const std::string reason = DataText(response);
            engine::Log::Error("[{0}] ApplicationStartUpFault data={1}", ToString(), reason);
            // The state stays StartingUp after a failure; only the fault records it. A placeholder
            // replaces an empty reason, so the fault always has a text to show.
            if (ApplicationStateModel)
                ApplicationStateModel->SetStartUpFault(reason.empty() ? "no reason given" : reason);
        },
        [this](float progress) {
            if (LoadingViewModel) LoadingViewModel->SetAssetProgress(progress);
        });
    SendUsing(request, Dispatcher);
}

void ApplicationStateController::HandleShutDownBegin(const ApplicationShutDownBeginMessage&) {
    if (ApplicationStateModel) ApplicationStateModel->SetState(ApplicationState::ShuttingDown);
    auto request = ApplicationShutDownCommandRequest::InstanceOf();
    request->SetResponder(
        [this](const CommandResponsePtr& response) {
            if (!response || !response->Success()) {
                engine::Log::Error("[{0}] ApplicationShutDownResult success=false", ToString());
                return;
            }
            if (ApplicationStateModel) ApplicationStateModel->SetState(ApplicationState::ShutDown);
            engine::Log::Info("<color=red>[{0}] Application shut down complete.</color>", ToString());
        },
        [this](const CommandResponsePtr&) {
            engine::Log::Error("[{0}] ApplicationShutDownFailure", ToString());
        });
    SendUsing(request, Dispatcher);
}

void ApplicationStateController::HandlePause(const ApplicationPauseMessage& message) {
    if (!ApplicationStateModel) return;
    if (message.Paused) {
        try {
            // A second pause must stop here, or it would record Paused as the state to return to.
            // With this check, Started, pause, pause, resume ends in Started again.
            if (ApplicationStateModel->State() == ApplicationState::Paused) return;
            // The current state has to be recorded before SetState overwrites it with Paused.
            ApplicationStateModel->SetPausedState(ApplicationStateModel->State());
            engine::Log::Info("Pausing application from {0} state.", Name(ApplicationStateModel->State()));
            ApplicationStateModel->SetState(ApplicationState::Paused);
        } catch (const std::exception& e) {
            engine::Log::Error("Could not pause application!");
            engine::Log::Error("{0}", e.what());
        }
        return;
    }
    try {
        const auto remembered = ApplicationStateModel->PausedState();
        engine::Log::Info("Resuming application to {0} state.",
                          Name(remembered.value_or(ApplicationState::None)));
        // Only a recorded pause is undone: a resume that follows no pause keeps the state.
        if (ApplicationStateModel->State() != ApplicationState::Paused || !remembered) return;
        // The local copy in remembered outlives this reset. Clearing the record means that each
        // pause can be undone once.
        ApplicationStateModel->SetPausedState(std::nullopt);
        ApplicationStateModel->SetState(*remembered);
    } catch (const std::exception& e) {
        engine::Log::Error("Could not resume application!");
        engine::Log::Error("{0}", e.what());
    }
}

} // namespace Korvane
