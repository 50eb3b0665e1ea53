#include "pages/footer/AwaitingSessionViewComponent.h"

#include "ui/authoring/PrototypeRegistry.h"
#include "pages/navigators/Spawn.h"

namespace Korvane {

void AwaitingSessionViewComponent::SetAwaitingSessionPrototype(const std::string& prototype) {
    if (prototype == prototype_) return;
    prototype_ = prototype;
    if (!prototype_.empty()) Spawn(ToString(), prototype_, gameObject());
}

} // namespace Korvane
