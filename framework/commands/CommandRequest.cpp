/*
 * Stores a request's responder and passes a command's answers on to it. The SetResponder overloads
 * taking callables build a new CommandResponder and finish in the pointer overload, which replaces
 * the one stored before. The free helpers check the request, then leave the responder and callable
 * checks to the responder helpers of the same name.
 */
#include "framework/commands/CommandRequest.h"

namespace Quillory::Velloch::Framework::Commands {

std::shared_ptr<CommandRequest> CommandRequest::SetResponder(CommandResponderPtr responder) {
    _responder = std::move(responder);
    return SharedFrom(this);
}

std::shared_ptr<CommandRequest> CommandRequest::SetResponder(ResponseCallback result,
                                                             ResponseCallback fault) {
    // No progress callable is given, so HasProgressHandler is false for this responder.
    return SetResponder(std::make_shared<CommandResponder>(std::move(result), std::move(fault)));
}

std::shared_ptr<CommandRequest> CommandRequest::SetResponder(ResponseCallback result, ResponseCallback fault,
                                                             ProgressCallback progress) {
    return SetResponder(
        std::make_shared<CommandResponder>(std::move(result), std::move(fault), std::move(progress)));
}

bool HasResponder(const ICommandRequest* request) {
    // A responder without any callables still counts here.
    return request && request->GetCommandResponder();
}

bool HasResultHandler(const ICommandRequest* request) {
    return request && HasResultHandler(request->GetCommandResponder().get());
}

bool HasFaultHandler(const ICommandRequest* request) {
    return request && HasFaultHandler(request->GetCommandResponder().get());
}

bool HasProgressHandler(const ICommandRequest* request) {
    return request && HasProgressHandler(request->GetCommandResponder().get());
}

void InvokeResult(const ICommandRequest* request, const CommandResponsePtr& response) {
    // The returned shared pointer lives until this statement ends, so the responder survives even
    // if the callback gives the request another one.
    if (request) InvokeResult(request->GetCommandResponder().get(), response);
}

void InvokeFault(const ICommandRequest* request, const CommandResponsePtr& response) {
    if (request) InvokeFault(request->GetCommandResponder().get(), response);
}

void InvokeProgress(const ICommandRequest* request, float progress) {
    if (request) InvokeProgress(request->GetCommandResponder().get(), progress);
}

} // namespace Quillory::Velloch::Framework::Commands
