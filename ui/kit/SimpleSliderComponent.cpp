/*
 * Keeps a slider value in step with an engine slider found on the object or below it. Drags enter
 * through the engine's change event and reach SetValue, as code's sets do; the commit writes the
 * stored value back.
 */
#include "ui/kit/SimpleSliderComponent.h"

#include "engine/canvas/Slider.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Inputs {

void SimpleSliderComponent::CollectComponents() {
    UIComponent::CollectComponents();
    slider_ = gameObject().GetComponentInChildren<engine::Slider>();
}

void SimpleSliderComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* slider = slider_.Get())
        slider->onValueChanged.AddListener(this, &SimpleSliderComponent::HandleSliderOnValueChanged);
}

void SimpleSliderComponent::RemoveListeners() {
    if (auto* slider = slider_.Get())
        slider->onValueChanged.RemoveListener(this, &SimpleSliderComponent::HandleSliderOnValueChanged);
    UIComponent::RemoveListeners();
}

void SimpleSliderComponent::SetValue(float value) {
    // Change is given the event to raise; an equal value ends here, with no commit.
    if (!Change(value_, value, OnValueChanged)) return;
    Invalidate();
}

void SimpleSliderComponent::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

void SimpleSliderComponent::UpdateUI() {
    // Written without notifying, since a notification would come back into SetValue from inside
    // the commit.
    if (auto* slider = slider_.Get()) slider->SetValueWithoutNotify(value_);
}

} // namespace Korvane::Common::UI::Components::Inputs
