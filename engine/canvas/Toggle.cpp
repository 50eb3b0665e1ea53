/*
 * Flips an on/off state from clicks and submits and keeps it in step with a group. Both inputs
 * pass through InternalToggle to Set, while the group, a friend, writes the state of the other
 * toggles directly. A toggle registers itself with its group only while it is enabled.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/ToggleGroup.h"

#include <algorithm>

namespace engine {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    group_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    // A disabled toggle just remembers the group, and OnEnable registers it later. One that joins
    // while on turns the others off.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    // The last toggle on in a group that does not allow switching off stays on.
    ToggleGroup* group = isActiveAndEnabled() ? group_.Get() : nullptr;
    if (group && !value && !group->allowSwitchOff()) {
        const auto on = group->ActiveToggles();
        if (on.size() == 1 && on.front() == this) return;
    }
    isOn_ = value;
    // isOn_ is already set here and this toggle's own listeners come last, so they are called
    // after the group has turned the others off.
    if (group && value) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    // Hidden through alpha with a duration of 0, so the change is immediate and the graphic's
    // object stays active.
    if (Graphic* shown = graphic.Get()) shown->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

} // namespace engine
