/*
 * Stores a prototype name and, when it changes to a non-empty one, spawns that prototype under
 * this object.
 */
#include "pages/footer/AwaitingSessionViewComponent.h"

#include "ui/authoring/PrototypeRegistry.h"
#include "pages/navigators/Spawn.h"

namespace Korvane {

void AwaitingSessionViewComponent::SetAwaitingSessionPrototype(const std::string& prototype) {
    if (!Change(prototype_, prototype)) return;
    if (!prototype_.empty()) Spawn(ToString(), prototype_, gameObject());
}

} // namespace Korvane
