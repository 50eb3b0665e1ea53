#pragma once
// Requests for work: a context runs every command mapped to the request's exact type in the context whose
// dispatcher received it. Request classes derive from CommandRequest and add their own fields:
//
//     class LoadSceneCommandRequest : public RequestOf<LoadSceneCommandRequest> {
//     public:
//         auto SetSceneName(std::string value) { return Set(SceneName, std::move(value)); }
//         std::string SceneName;
//     };
//     SendUsing(LoadSceneCommandRequest::InstanceOf()->SetResponder(onResult, onFault), Dispatcher);

#include "framework/commands/CommandResponder.h"
#include "framework/messages/Message.h"

namespace Quillory::Velloch::Framework::Commands {

class ICommandRequest {
public:
    virtual ~ICommandRequest() = default;
    virtual CommandResponderPtr GetCommandResponder() const = 0;
    virtual void SetCommandResponder(CommandResponderPtr responder) = 0;
};

using CommandRequestPtr = std::shared_ptr<ICommandRequest>;

class CommandRequest : public Messaging::IMessage, public ICommandRequest {
public:
    CommandResponderPtr GetCommandResponder() const override { return _responder; }
    void SetCommandResponder(CommandResponderPtr responder) override { _responder = std::move(responder); }

    // Each stores the responder (a new one made from the callables) and returns the request.
    std::shared_ptr<CommandRequest> SetResponder(CommandResponderPtr responder);
    std::shared_ptr<CommandRequest> SetResponder(ResponseCallback result, ResponseCallback fault);
    std::shared_ptr<CommandRequest> SetResponder(ResponseCallback result, ResponseCallback fault,
                                                 ProgressCallback progress);

private:
    CommandResponderPtr _responder;
};

// The base of a concrete request Self: InstanceOf() and the body of its fluent setters (Messaging::MessageOf).
template <class Self, class Base = CommandRequest> using RequestOf = Messaging::MessageOf<Self, Base>;

// Request helpers: true only when every link to the callable is present; calls only present callables.
bool HasResponder(const ICommandRequest* request);
bool HasResultHandler(const ICommandRequest* request);
bool HasFaultHandler(const ICommandRequest* request);
bool HasProgressHandler(const ICommandRequest* request);
void InvokeResult(const ICommandRequest* request, const CommandResponsePtr& response);
void InvokeFault(const ICommandRequest* request, const CommandResponsePtr& response);
void InvokeProgress(const ICommandRequest* request, float progress);

} // namespace Quillory::Velloch::Framework::Commands
