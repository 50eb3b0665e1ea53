/*
 * Applies the one-on rule to the registered toggles. Toggle::Set asks it whether a toggle may go
 * off and tells it when one has gone on. Loops that reach listeners run over the copy from
 * Toggles, so registering or unregistering in a callback does not invalidate the iteration.
 */
#include "engine/canvas/ToggleGroup.h"

#include "engine/canvas/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Toggles destroyed without unregistering read empty; they go too.
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& each) { return !each || each.Get() == &toggle; });
}

void ToggleGroup::OnDestroy() {
    for (Toggle* toggle : Toggles())
        toggle->group_ = nullptr;
    toggles_.clear();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& each : toggles_) {
        if (Toggle* toggle = each.Get()) live.push_back(toggle);
    }
    return live;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : Toggles()) {
        if (other == &toggle || !other->isOn_) continue;
        // Written directly rather than through Set, which would apply the switch-off rule again.
        other->isOn_ = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Set refuses to turn off the last toggle that is on while switching off is barred, so the
    // rule is lifted for the loop and restored after it.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Toggles())
        toggle->Set(false, sendCallback);
    allowSwitchOff_ = allowed;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles()) {
        if (toggle->isOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_ || AnyTogglesOn()) return;
    // The first in registration order is turned on, and its listeners are notified; an empty group
    // stays as it is.
    if (const auto live = Toggles(); !live.empty()) live.front()->SetIsOn(true);
}

} // namespace engine
