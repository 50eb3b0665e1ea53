#pragma once
// The result, fault and progress callables of a request. Any may be missing; helpers call only what is
// present. Shared by every command mapped to the request: each command that answers calls it once.

#include "framework/commands/CommandResponse.h"

#include <functional>
#include <memory>

namespace Quillory::Velloch::Framework::Commands {

using ResponseCallback = std::function<void(const CommandResponsePtr& response)>;
using ProgressCallback = std::function<void(float progress)>;

class ICommandResponder {
public:
    virtual ~ICommandResponder() = default;
    virtual const ResponseCallback& Result() const = 0;
    virtual const ResponseCallback& Fault() const = 0;
    virtual const ProgressCallback& Progress() const = 0;
};

using CommandResponderPtr = std::shared_ptr<ICommandResponder>;

class CommandResponder : public ICommandResponder, public std::enable_shared_from_this<CommandResponder> {
public:
    CommandResponder() = default;
    CommandResponder(ResponseCallback result, ResponseCallback fault, ProgressCallback progress = {});

    static std::shared_ptr<CommandResponder> InstanceOf() { return std::make_shared<CommandResponder>(); }

    const ResponseCallback& Result() const override { return _result; }
    const ResponseCallback& Fault() const override { return _fault; }
    const ProgressCallback& Progress() const override { return _progress; }

    virtual std::shared_ptr<CommandResponder> SetHandlers(ResponseCallback result, ResponseCallback fault);
    virtual std::shared_ptr<CommandResponder> SetHandlers(ResponseCallback result, ResponseCallback fault,
                                                          ProgressCallback progress);
    virtual std::shared_ptr<CommandResponder> SetResult(ResponseCallback result);
    virtual std::shared_ptr<CommandResponder> SetFault(ResponseCallback fault);
    virtual std::shared_ptr<CommandResponder> SetProgress(ProgressCallback progress);

private:
    ResponseCallback _result;
    ResponseCallback _fault;
    ProgressCallback _progress;
};

// Responder helpers: each calls the callable only when it is present.
bool HasResultHandler(const ICommandResponder* responder);
bool HasFaultHandler(const ICommandResponder* responder);
bool HasProgressHandler(const ICommandResponder* responder);
void InvokeResult(const ICommandResponder* responder, const CommandResponsePtr& response);
void InvokeFault(const ICommandResponder* responder, const CommandResponsePtr& response);
void InvokeProgress(const ICommandResponder* responder, float progress);

} // namespace Quillory::Velloch::Framework::Commands
