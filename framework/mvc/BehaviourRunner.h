#pragma once
// An engine component that its context configures and begins: the base of every context. Its Context and
// Dispatcher members are injected; End logs "{0} ending...".

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/attributes/Declare.h"
#include "framework/contexts/IManagedInstance.h"
#include "framework/messages/MessageDispatcher.h"

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch::Framework {

class BehaviourRunner : public engine::Component, public Contexts::IManagedInstance {
    VELLOCH_CONFIGURE(Contexts::IManagedInstance, VELLOCH_INJECT(Context, Dispatcher))

public:
    void Begin() override {}
    void End() override { engine::Log::Info("{0} ending...", ToString()); }

    engine::Ref<Contexts::Context> Context;
    Messaging::MessageDispatcher Dispatcher;
};

} // namespace Quillory::Velloch::Framework

// The injected members' types, complete for the declaration above.
#include "framework/contexts/Context.h"
