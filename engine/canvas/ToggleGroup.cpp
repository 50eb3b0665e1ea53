#include "engine/canvas/ToggleGroup.h"

#include "engine/canvas/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::OnDestroy() {
    for (Toggle* toggle : toggles_)
        toggle->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other == &toggle || !other->isOn_) continue;
        other->isOn_ = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_))
        toggle->Set(false, sendCallback);
    allowSwitchOff_ = allowed;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles_) {
        if (toggle->isOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

} // namespace engine
