// The error flow: a fatal error loads the "Error" scene with its title and message keys; a recoverable
// one first runs its retry and becomes fatal when the retry is missing or answers false.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/commands/Command.h"
#include "framework/commands/CommandRequest.h"
#include "framework/models/AbstractModel.h"
#include "framework/mvc/Controller.h"
#include "shell/common/ErrorMessages.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane {

using Commands::CommandRequest;
using Commands::RequestOf;

// Keeps the keys, not the translated texts; the error page localises them when it writes its
// labels, and follows later changes through the two events.
class ErrorViewModel : public Quillory::Common::Model::AbstractModel {
public:
    const std::string& TitleKey() const { return _titleKey; }
    const std::string& MessageKey() const { return _messageKey; }
    ErrorViewModel& SetTitleKey(std::string value);
    ErrorViewModel& SetMessageKey(std::string value);

    engine::Event<std::string> OnTitleChanged;
    engine::Event<std::string> OnMessageChanged;

private:
    std::string _titleKey;
    std::string _messageKey;
};

// Travels the whole recovery: HandleRecoverable fills it from the message, RecoverCommand runs its
// retry, and after a failed retry it returns as the response data so that the keys survive.
class RecoverCommandRequest : public RequestOf<RecoverCommandRequest> {
public:
    // True means recovered. An empty function counts as a failed retry.
    std::function<bool()> Retry;
    std::string TitleKey;
    std::string MessageKey;
};

class GoToErrorCommandRequest : public RequestOf<GoToErrorCommandRequest> {};

// Runs the retry within Execute, so the answer is given before Execute returns. A payload of
// another type fails without data.
class RecoverCommand : public Commands::Command {
public:
    void Execute() override;
};

class GoToErrorCommand : public Commands::Command {
public:
    void Execute() override;
};

// Turns error messages into commands. The two handlers do not call each other: a failed recovery
// reaches HandleFatal as a new FatalErrorMessage.
class ErrorController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(ErrorViewModel),
                      VELLOCH_HANDLERS(HandleRecoverable, HandleFatal))

public:
    std::shared_ptr<Korvane::ErrorViewModel> ErrorViewModel;

private:
    void HandleRecoverable(const std::shared_ptr<RecoverableErrorMessage>& message);
    void HandleFatal(const std::shared_ptr<FatalErrorMessage>& message);
    // Serves both callbacks of the recover request and accepts a null response; the fatal message
    // is then sent without keys being copied into it.
    void RecoverFault(const Commands::CommandResponsePtr& response);
};

} // namespace Korvane
