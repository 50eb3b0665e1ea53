#pragma once
// An engine component that a context configures: the base of component commands. It does not register
// itself with a context; RunCommand configures it.

#include "framework/mvc/BehaviourRunner.h"

#include <string_view>

namespace Quillory::Velloch::Framework {

class ManagedInstance : public BehaviourRunner {
public:
    // Log only; the framework calls neither.
    virtual void ReceiveMessage(const Messaging::MessagePtr& message);
    virtual void ReceiveTrigger(const Messaging::MessagePtr& message);
};

namespace ManagedInstanceExtension {
// The plain line "[{0}] {1}" with the instance and the text.
void Log(const ManagedInstance& instance, std::string_view text);
// Sends through the instance's Dispatcher; a missing message is ignored.
void Dispatch(const ManagedInstance& instance, const Messaging::MessagePtr& message);
} // namespace ManagedInstanceExtension

} // namespace Quillory::Velloch::Framework
