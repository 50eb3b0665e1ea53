#include "ui/kit/BlockerComponent.h"

#include "engine/core/Log.h"
#include "ui/kit/BlockerMessage.h"

namespace Korvane::Common::UI::Components::Blocker {

void BlockerComponent::Start() {
    engine::Log::Info("Sending blocking message");
    ManagedBehaviour::Start();
    blocking_ = true;
    Messages::SendBlocking(true);
}

void BlockerComponent::OnDestroy() {
    // One release for the one block: a blocker destroyed before it started never blocked.
    if (blocking_) Messages::SendBlocking(false);
    blocking_ = false;
    ManagedBehaviour::OnDestroy();
}

} // namespace Korvane::Common::UI::Components::Blocker
