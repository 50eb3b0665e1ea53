/*
 * Looks up a slider among the object's children and hands it the toggle's value on each UI update.
 */
#include "ui/kit/AutoSliderComponent.h"

#include "engine/canvas/Slider.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Inputs {

void AutoSliderComponent::CollectComponents() {
    SimpleToggleComponent::CollectComponents();
    slider_ = gameObject().GetComponentInChildren<engine::Slider>();
}

void AutoSliderComponent::UpdateUI() {
    SimpleToggleComponent::UpdateUI();
    // Moving the knob this way raises no value event.
    if (auto* slider = slider_.Get()) slider->SetValueWithoutNotify(Value());
}

} // namespace Korvane::Common::UI::Components::Inputs
