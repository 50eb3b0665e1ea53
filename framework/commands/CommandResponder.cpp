/*
 * Holds a responder's three callables and calls them through null-tolerant helpers. Each setter
 * replaces its callable and returns the responder as a shared pointer, so calls can be chained.
 * The Invoke helpers rely on the matching Has helpers, so a null responder or an empty callable
 * means no call.
 */
#include "framework/commands/CommandResponder.h"

namespace Quillory::Velloch::Framework::Commands {

CommandResponder::CommandResponder(ResponseCallback result, ResponseCallback fault, ProgressCallback progress)
    : _result(std::move(result))
    , _fault(std::move(fault))
    , _progress(std::move(progress)) {}

// Leaves the progress callable as it was.
std::shared_ptr<CommandResponder> CommandResponder::SetHandlers(ResponseCallback result,
                                                                ResponseCallback fault) {
    SetResult(std::move(result));
    return SetFault(std::move(fault));
}

std::shared_ptr<CommandResponder>
CommandResponder::SetHandlers(ResponseCallback result, ResponseCallback fault, ProgressCallback progress) {
    // The returned pointer can be dropped here, since SetProgress returns the same responder.
    SetHandlers(std::move(result), std::move(fault));
    return SetProgress(std::move(progress));
}

std::shared_ptr<CommandResponder> CommandResponder::SetResult(ResponseCallback result) {
    _result = std::move(result);
    // Needs a responder already owned by a shared_ptr, as InstanceOf makes it; otherwise this
    // throws std::bad_weak_ptr after the callable was replaced.
    return shared_from_this();
}

std::shared_ptr<CommandResponder> CommandResponder::SetFault(ResponseCallback fault) {
    _fault = std::move(fault);
    return shared_from_this();
}

std::shared_ptr<CommandResponder> CommandResponder::SetProgress(ProgressCallback progress) {
    _progress = std::move(progress);
    return shared_from_this();
}

bool HasResultHandler(const ICommandResponder* responder) {
    return responder && responder->Result();
}
bool HasFaultHandler(const ICommandResponder* responder) {
    return responder && responder->Fault();
}
bool HasProgressHandler(const ICommandResponder* responder) {
    return responder && responder->Progress();
}

void InvokeResult(const ICommandResponder* responder, const CommandResponsePtr& response) {
    // Calling an empty std::function would throw std::bad_function_call, hence the check first.
    if (HasResultHandler(responder)) responder->Result()(response);
}

void InvokeFault(const ICommandResponder* responder, const CommandResponsePtr& response) {
    if (HasFaultHandler(responder)) responder->Fault()(response);
}

void InvokeProgress(const ICommandResponder* responder, float progress) {
    if (HasProgressHandler(responder)) responder->Progress()(progress);
}

} // namespace Quillory::Velloch::Framework::Commands
