/*
 * Carries a selection both ways between a flag and an engine toggle. The toggle's event changes
 * the flag and invalidates; the commit then writes the flag to the toggle.
 */
#include "display/toggles/HighlightComponent.h"

#include "engine/core/GameObject.h"

namespace Korvane::Display {

void HighlightComponent::CollectComponents() {
    UIComponent::CollectComponents();
    if (!Toggle) Toggle = gameObject().GetComponentInChildren<engine::Toggle>(true);
}

void HighlightComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* toggle = Toggle.Get()) Bind(toggle->onValueChanged, this, &HighlightComponent::SetIsSelected);
}

void HighlightComponent::SetIsSelected(bool value) {
    if (!Change(isSelected_, value, OnIsSelectedChanged)) return;
    Invalidate();
}

void HighlightComponent::CommitProperties() {
    UIComponent::CommitProperties();
    // Written without notifying, so the component's own write does not come back through
    // SetIsSelected.
    if (auto* toggle = Toggle.Get(); toggle && toggle->isOn() != isSelected_) toggle->SetIsOnWithoutNotify(isSelected_);
}

} // namespace Korvane::Display
