#pragma once
// Base of models managed by a context: injected (Dispatcher and a subclass's members), begun after
// injection and ended with their context; their owners dispose them.

#include "framework/attributes/Declare.h"
#include "framework/contexts/IManagedInstance.h"
#include "framework/messages/MessageDispatcher.h"
#include "framework/utils/ObjectText.h"

#include <string>

namespace Quillory::Velloch::Framework {

class Model : public Contexts::IManagedInstance {
    VELLOCH_CONFIGURE(Contexts::IManagedInstance, VELLOCH_INJECT(Dispatcher))

public:
    // Dispose(true).
    void Dispose() { Dispose(true); }
    void Begin() override {}
    void End() override {}

    // Text form in log lines: the type's name.
    virtual std::string ToString() const { return TypeName(typeid(*this)); }

    Messaging::MessageDispatcher Dispatcher;

protected:
    // Subclasses release what they hold (and add `using Model::Dispose;` to keep Dispose() visible).
    virtual void Dispose(bool disposing) { (void)disposing; }
};

} // namespace Quillory::Velloch::Framework
