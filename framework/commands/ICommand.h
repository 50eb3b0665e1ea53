#pragma once
// A command: made per request by the context that received it, given the request as Payload, configured
// (injected) with that context, then Execute()d. It reports once through the request's responder with
// Result(...) or Failure(...), which also End() it.
//
// A command that sends a sub-request wraps the callbacks it hands out in Callback(...): a plain command
// stays alive while the callback can still be called, a component command's callback does nothing once
// the component is gone. A sub-request may be answered more than once (several commands mapped to it),
// and later than the command's own answer.
//
//     void Execute() override {
//         auto request = LoadTeamsCommandRequest::InstanceOf();
//         request->SetResponder(Callback([this](const CommandResponsePtr& response) {
//                                   if (const Teams* teams = ResponseData<Teams>(response)) Result(*teams);
//                               }),
//                               Callback([this](const CommandResponsePtr& response) {
//                               FaultResponder(response); }), GetProgress(1, 2));
//         SendUsing(request, Dispatcher);
//     }

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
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

namespace detail {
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
} // namespace detail

// What keeps a command's callbacks safe: the owner of a plain command, or a component command's handle.
struct CommandLife {
    std::shared_ptr<const void> Owner;
    engine::Ref<engine::Object> Component;

    bool Alive() const { return Owner || Component.Get(); }
};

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
        Result(CommandResponsePtr(CommandResponse::InstanceOf(true, detail::ToData(std::forward<T>(data)))));
    }
    // Success false and no data.
    void Failure() override;
    // Success false with the reason as data.
    virtual void FailureWith(std::any reason);
    template <class T> void Failure(T&& reason) { FailureWith(detail::ToData(std::forward<T>(reason))); }

    // A fault callback for a sub-request: fails this command with the sub-request's response as reason.
    void FaultResponder(const CommandResponsePtr& response) { Failure(response); }

    // A callback for a sub-request's responder that is safe to call at any time (see above).
    template <class F> auto Callback(F function) const {
        // Constrained by is_invocable rather than by a decltype of the call: GCC 12 rejects the latter
        // when the callable's body holds a lambda of its own.
        return [life = Life(), function = std::move(function)](
                   auto&&... args) -> std::enable_if_t<std::is_invocable_v<const F&, decltype(args)...>> {
            if (life.Alive()) function(std::forward<decltype(args)>(args)...);
        };
    }

    // The response's data as a T, nullptr when it holds none or another type (text data is std::string).
    template <class T> static const T* ResponseData(const CommandResponsePtr& response) {
        return response ? std::any_cast<T>(&response->Data()) : nullptr;
    }

    // Progress of this command through its request's progress callable, when there is one.
    void InvokeProgress(float progress) const;
    // Step `step` (from 1) of `totalSteps` at `progress`: (step + progress - 1) / totalSteps.
    void InvokeProgress(int step, int totalSteps, float progress) const;
    // The progress callable for this command's step-th of totalSteps sub-requests.
    ProgressCallback GetProgress(int step, int totalSteps) const;

protected:
    // What Callback holds: the command's owner, or its component.
    virtual CommandLife Life() const = 0;

private:
    CommandRequestPtr _payload;
};

} // namespace Quillory::Velloch::Framework::Commands
