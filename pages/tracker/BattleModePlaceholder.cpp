/*
 * Swaps what stands in a battle-mode slot: a message or SetState stores the state and rebuilds, a
 * commit rebuilds again, and the rebuild replaces the shown object with one made from the state's
 * prototype.
 */
#include "pages/tracker/BattleModePlaceholder.h"

#include "pages/navigators/Spawn.h"

#include <algorithm>

namespace Korvane {

PlaceholderComponent& PlaceholderComponent::SetState(BattleModeState state) {
    state_ = state;
    Rebuild();
    return *this;
}

void PlaceholderComponent::HandleBattleModeStateChange(const BattleModeStateChangeMessage& message) {
    SetState(message.State);
}

void PlaceholderComponent::CommitProperties() {
    UIComponent::CommitProperties();
    Rebuild();
}

void PlaceholderComponent::Rebuild() {
    const auto entry = std::find_if(States.begin(), States.end(), [this](const auto& s) { return s.State == state_; });
    // Checked before the destroy, so a state without an entry cannot leave the slot empty.
    if (entry == States.end()) return;
    if (auto* shown = current_.Get()) engine::Object::DestroyImmediate(shown);
    current_ = Spawn(gameObject().name(), entry->Prototype, gameObject());
}

} // namespace Korvane
