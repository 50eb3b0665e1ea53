// An invalidating component managed by the nearest framework context: it registers itself when it is
// created (an initialised context injects and begins it at once) and unregisters when it is
// destroyed. Begin runs InitVars and AddListeners, End runs RemoveListeners; a component begun at
// creation is enabled right after, and the remove-first rule of AddListeners keeps its listeners
// single. Its members are injected only when its class carries configure markings. Main thread only.
#pragma once

#include "framework/components/InvalidatingBehaviour.h"
#include "framework/contexts/IManagedInstance.h"

namespace Quillory::Common::Behaviour {

class ManagedBehaviour : public InvalidatingBehaviour, public Velloch::Framework::Contexts::IManagedInstance {
public:
    void Begin() override;
    void End() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quillory::Common::Behaviour
