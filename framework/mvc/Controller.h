#pragma once
// Base of controllers: plain objects that react to messages and drive models. Mapped as singletons, they
// are injected by their context (Context, MessageQueue, Dispatcher and the members a subclass lists), have
// their handlers registered, and are begun in mapping order; End (when the context ends) logs
// "{0} ending...".

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/attributes/Declare.h"
#include "framework/contexts/IManagedInstance.h"
#include "framework/messages/MessageDispatcher.h"
#include "framework/utils/ObjectText.h"

#include <memory>
#include <string>

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}
namespace Quillory::Velloch::Framework::Messaging {
class MessageQueue;
}

namespace Quillory::Velloch::Framework {

class Controller : public Contexts::IManagedInstance {
    VELLOCH_CONFIGURE(Contexts::IManagedInstance, VELLOCH_INJECT(Context, MessageQueue, Dispatcher))

public:
    void Begin() override {}
    void End() override { engine::Log::Info("{0} ending...", ToString()); }

    // Text form in log lines: the type's name.
    virtual std::string ToString() const { return TypeName(typeid(*this)); }

    engine::Ref<Contexts::Context> Context;
    std::shared_ptr<Messaging::MessageQueue> MessageQueue;
    Messaging::MessageDispatcher Dispatcher;
};

} // namespace Quillory::Velloch::Framework

// The injected members' types, complete for the declaration above.
#include "framework/contexts/Context.h"
#include "framework/messages/MessageQueue.h"
