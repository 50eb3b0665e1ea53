/*
 * Handles the two error messages and runs the commands behind them. A recoverable error is copied
 * into a recover request; when that fails, the request comes back in the response and its keys go
 * into a fatal message. The fatal handler writes the keys to the view model and then asks for the
 * "Error" scene.
 */
#include "shell/error/ErrorFlow.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/injection/Injector.h"
#include "framework/messages/Gateway.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/NavigationRequests.h"

namespace Korvane {

using namespace Commands;
using Messaging::SendUsing;

// Returns the model so that HandleFatal can set both keys in one expression.
ErrorViewModel& ErrorViewModel::SetTitleKey(std::string value) {
    Change(_titleKey, std::move(value), OnTitleChanged);
    return *this;
}

ErrorViewModel& ErrorViewModel::SetMessageKey(std::string value) {
    Change(_messageKey, std::move(value), OnMessageChanged);
    return *this;
}

void RecoverCommand::Execute() {
    auto request = std::dynamic_pointer_cast<RecoverCommandRequest>(Payload());
    if (!request) return Failure();
    if (request->Retry && request->Retry()) return Result();
    // The failure carries the request back, since RecoverFault reads the title and message keys
    // from it.
    Failure(request);
}

void GoToErrorCommand::Execute() {
    auto load = LoadSceneCommandRequest::InstanceOf()->SetSceneName("Error");
    // The command's own answer waits for the scene load: it is given in these callbacks, not when
    // Execute returns from sending.
    load->SetResponder(Callback([this](const CommandResponsePtr& response) {
                           if (response && response->Success()) return Result();
                           Failure();
                       }),
                       Callback([this](const CommandResponsePtr&) { Failure(); }));
    SendUsing(load, Dispatcher);
}

void ErrorController::HandleRecoverable(const std::shared_ptr<RecoverableErrorMessage>& message) {
    if (!message) return;
    auto request = RecoverCommandRequest::InstanceOf();
    request->Retry = message->Retry;
    request->TitleKey = message->TitleKey;
    request->MessageKey = message->MessageKey;
    request->SetResponder(
        [this](const CommandResponsePtr& response) {
            if (response && response->Success()) {
                engine::Log::Info("Woo, we recovered from an error ... apparently ...");
                return;
            }
            RecoverFault(response);
        },
        [this](const CommandResponsePtr& response) { RecoverFault(response); });
    SendUsing(request, Dispatcher);
}

void ErrorController::RecoverFault(const CommandResponsePtr& response) {
    auto fatal = FatalErrorMessage::InstanceOf();
    // The pointer form of any_cast gives null, not an exception, when the data is of another type.
    // It matches the exact shared_ptr type, so RecoverCommand must fail with a pointer to
    // RecoverCommandRequest, not to a base.
    const auto* request =
        response ? std::any_cast<std::shared_ptr<RecoverCommandRequest>>(&response->Data()) : nullptr;
    if (request && *request) {
        fatal->TitleKey = (*request)->TitleKey;
        fatal->MessageKey = (*request)->MessageKey;
    }
    SendUsing(fatal, Dispatcher);
}

void ErrorController::HandleFatal(const std::shared_ptr<FatalErrorMessage>& message) {
    if (!message) return;
    // The keys are set before the scene is requested, so they are in the model when the page
    // loads. Without a model the scene is still requested.
    if (ErrorViewModel) ErrorViewModel->SetTitleKey(message->TitleKey).SetMessageKey(message->MessageKey);
    SendUsing(GoToErrorCommandRequest::InstanceOf(), Dispatcher);
}

} // namespace Korvane
