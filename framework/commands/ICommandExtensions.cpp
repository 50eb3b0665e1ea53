/*
 * Forwards command-level questions and calls to the overloads that take the command's request, so
 * a null command and a command without a payload both arrive there as a null request. Results and
 * faults run inside a catch-all guard that logs; the progress calls have no guard of their own, so
 * what a progress callable throws reaches their caller.
 */
#include "framework/commands/ICommandExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/utils/ObjectText.h"

namespace Quillory::Velloch::Framework::Commands {

namespace {

// The pointer owns nothing, so the request must be held elsewhere while it is used.
const ICommandRequest* RequestOfCommand(const ICommand* command) {
    return command ? command->Payload().get() : nullptr;
}

// Step 2 of 4 at progress 0.5 gives (2 + 0.5 - 1) / 4 = 0.375. The cast keeps the division in
// floating point, and totalSteps must not be 0.
float StepProgress(int step, int totalSteps, float progress) {
    return (static_cast<float>(step) + progress - 1.0f) / static_cast<float>(totalSteps);
}

// Call it only from a catch block, where std::current_exception() still has the failure, and with
// a non-null command.
void LogInvokeFailure(const ICommand* command) {
    engine::Log::Error("[{0}] InvokeResult() Exception={1}", command->ToString(),
                       FailureText(std::current_exception()));
}

} // namespace

bool HasPayload(const ICommand* command) {
    return RequestOfCommand(command) != nullptr;
}
bool HasResponder(const ICommand* command) {
    return HasResponder(RequestOfCommand(command));
}
bool HasResultHandler(const ICommand* command) {
    return HasResultHandler(RequestOfCommand(command));
}
bool HasFaultHandler(const ICommand* command) {
    return HasFaultHandler(RequestOfCommand(command));
}
bool HasProgressHandler(const ICommand* command) {
    return HasProgressHandler(RequestOfCommand(command));
}

void InvokeResult(const ICommand* command, const CommandResponsePtr& response) {
    if (!command) return;
    try {
        // Shares the try with the result callable, so a throw here skips the result.
        InvokeProgress(command, 1.0f);
        InvokeResult(RequestOfCommand(command), response);
    } catch (...) {
        LogInvokeFailure(command);
    }
}

void InvokeFault(const ICommand* command, const CommandResponsePtr& response) {
    if (!command) return;
    try {
        InvokeFault(RequestOfCommand(command), response);
    } catch (...) {
        LogInvokeFailure(command);
    }
}

void InvokeProgress(const ICommand* command, float progress) {
    InvokeProgress(RequestOfCommand(command), progress);
}

void InvokeProgress(const ICommand* command, int step, int totalSteps, float progress) {
    InvokeProgress(command, StepProgress(step, totalSteps, progress));
}

ProgressCallback GetProgress(const ICommand* command, int step, int totalSteps) {
    // The callback shares ownership of the request and does not refer to the command, so it may be
    // called after the command is gone.
    CommandRequestPtr request = command ? command->Payload() : nullptr;
    return [request, step, totalSteps](float progress) {
        InvokeProgress(request.get(), StepProgress(step, totalSteps, progress));
    };
}

void Destroy(ICommand* command) {
    // The cast gives null for a null command and for one that is no engine object; both are left
    // alone.
    if (auto* object = dynamic_cast<engine::Object*>(command)) engine::Object::Destroy(object);
}

} // namespace Quillory::Velloch::Framework::Commands
