#pragma once
// A dispatcher: the callable through which an object sends messages to the context that configured it.
// A member of this type listed in VELLOCH_INJECT receives the configuring context's dispatcher (the
// MessageDispatcher marking). An empty dispatcher drops what it is given.

#include "framework/messages/Message.h"

#include <functional>
#include <utility>

namespace Quillory::Velloch::Framework::Messaging {

class MessageDispatcher {
public:
    using Function = std::function<void(const MessagePtr&)>;

    MessageDispatcher() = default;
    MessageDispatcher(Function function)
        : _function(std::move(function)) {}

    void operator()(const MessagePtr& message) const {
        if (_function) _function(message);
    }
    explicit operator bool() const { return static_cast<bool>(_function); }

private:
    Function _function;
};

} // namespace Quillory::Velloch::Framework::Messaging
