#pragma once
// A command: made per request by the context that received it, given the request as Payload, configured
// (injected) with that context, then Execute()d. It reports once through the request's responder with
// Result(...) or Failure(...), which also End() it.

#include "framework/commands/CommandRequest.h"

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quillory::Velloch::Framework::Commands {

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual const CommandRequestPtr& Payload() const = 0;
    virtual void SetPayload(CommandRequestPtr payload) = 0;
    virtual void Execute() = 0;
    virtual void End() = 0;
    virtual void Result() = 0;
    virtual void Failure() = 0;

    // Text form in log lines.
    virtual std::string ToString() const = 0;
};

namespace Detail {
// Text literals become std::string data, so readers any_cast<std::string>.
template <class T> std::any ToData(T&& value) {
    if constexpr (std::is_convertible_v<T, std::string_view> &&
                  !std::is_same_v<std::decay_t<T>, std::string> &&
                  !std::is_same_v<std::decay_t<T>, std::any>) {
        return std::string(std::string_view(value));
    } else {
        return std::any(std::forward<T>(value));
    }
}
} // namespace Detail

// The reporting shared by Command and SimpleCommand.
class CommandBase : public ICommand {
public:
    const CommandRequestPtr& Payload() const override { return _payload; }
    void SetPayload(CommandRequestPtr payload) override { _payload = std::move(payload); }

    // Success true and no data.
    void Result() override;
    // The given response.
    virtual void Result(const CommandResponsePtr& response);
    // Success true with the data.
    template <class T>
    requires(!std::is_convertible_v<T, CommandResponsePtr>) void Result(T&& data) {
        Result(CommandResponsePtr(CommandResponse::InstanceOf(true, Detail::ToData(std::forward<T>(data)))));
    }
    // Success false and no data.
    void Failure() override;
    // Success false with the reason as data.
    virtual void FailureWith(std::any reason);
    template <class T> void Failure(T&& reason) { FailureWith(Detail::ToData(std::forward<T>(reason))); }

    // A fault callback for a sub-request: fails this command with the sub-request's response as reason.
    void FaultResponder(const CommandResponsePtr& response) { Failure(response); }

private:
    CommandRequestPtr _payload;
};

} // namespace Quillory::Velloch::Framework::Commands
