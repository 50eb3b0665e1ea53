#pragma once
// An engine component that its context configures and begins: the base of every context. Its Context and
// Dispatcher members are injected; End logs "{0} ending...".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/contexts/IManagedInstance.h"
#include "framework/messages/MessageDispatcher.h"

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch::Framework {

class BehaviourRunner : public engine::Component, public Contexts::IManagedInstance {
public:
    Attributes::ClassAttributes GetClassAttributes() const override { return Attributes::ConfigureAllClass; }
    void Inject(Injector& injector) override;

    void Begin() override {}
    void End() override;

    engine::Ref<Contexts::Context> Context;
    Messaging::MessageDispatcher Dispatcher;
};

} // namespace Quillory::Velloch::Framework
