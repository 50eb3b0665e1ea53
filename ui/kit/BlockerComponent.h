// Blocks for exactly its own lifetime: BlockerMessage true when it starts, false when it is destroyed.
// A dialog carrying one keeps the web view hidden while it is open.
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"

namespace Korvane::Common::UI::Components::Blocker {

class BlockerComponent : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour)

public:
protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool blocking_ = false;
};

} // namespace Korvane::Common::UI::Components::Blocker
