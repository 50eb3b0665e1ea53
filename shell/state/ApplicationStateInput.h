// The engine's pause callback as the application's pause message: the host sending the module to the
// background (or back) reaches the application state. Sits on the application context's object.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"

namespace Korvane {

class ApplicationStateInput : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour, VELLOCH_INJECT(Dispatcher))

public:
    Messaging::MessageDispatcher Dispatcher;

protected:
    void OnApplicationPause(bool paused) override;
};

} // namespace Korvane
