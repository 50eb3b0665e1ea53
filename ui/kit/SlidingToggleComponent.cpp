/*
 * Turns button clicks into on/off changes and positions the knob from the state at commit. Clicks
 * and code share SetIsOn.
 */
#include "ui/kit/SlidingToggleComponent.h"

#include "engine/core/GameObject.h"
#include "ui/kit/AutoSliderComponent.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace Korvane::Common::UI::Components::Inputs {

void SlidingToggleComponent::CollectComponents() {
    UIComponent::CollectComponents();
    knob_ = gameObject().GetComponentInChildren<AutoSliderComponent>();
    button_ = gameObject().GetComponentInChildren<SimpleButtonComponent>();
}

void SlidingToggleComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = button_.Get()) button->OnClick.AddListener(this, &SlidingToggleComponent::HandleButtonOnClick);
}

void SlidingToggleComponent::RemoveListeners() {
    if (auto* button = button_.Get())
        button->OnClick.RemoveListener(this, &SlidingToggleComponent::HandleButtonOnClick);
    UIComponent::RemoveListeners();
}

void SlidingToggleComponent::SetIsOn(bool value) {
    Change(isOn_, value, OnIsOnChanged);
    // Asked for even when the value is unchanged, so the knob is written again.
    Invalidate();
}

void SlidingToggleComponent::HandleButtonOnClick() {
    // Blocks clicks only; SetIsOn and ToggleIsOn still work from code.
    if (!IsInteractive) return;
    SetIsOn(!isOn_);
    // Comes after OnIsOnChanged and reads the state again, so it carries what the switch holds by
    // then.
    OnInteraction.Invoke(isOn_);
}

void SlidingToggleComponent::CommitProperties() {
    UIComponent::CommitProperties();
    if (auto* knob = knob_.Get()) knob->SetValue(isOn_ ? 1.0f : 0.0f);
}

} // namespace Korvane::Common::UI::Components::Inputs
