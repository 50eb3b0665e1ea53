/*
 * Finds the button and the icon that make up a switch and routes the button's click to the derived
 * class. CollectComponents has to run before AddListeners, since a button still unset by then gets
 * no binding.
 */
#include "display/toggles/ClickableSwitch.h"

#include "engine/core/GameObject.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"

namespace Korvane::Display {

using Common::UI::Components::Inputs::SimpleToggleComponent;

void ClickableSwitch::CollectComponents() {
    UIComponent::CollectComponents();
    // References that are already set are kept; the search fills in only missing ones.
    if (!SimpleButtonComponent)
        SimpleButtonComponent = gameObject().GetComponentInChildren<Common::UI::Components::Inputs::SimpleButtonComponent>(true);
    if (!iconToggle) iconToggle = gameObject().GetComponentInChildren<SimpleToggleComponent>(true);
}

void ClickableSwitch::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = SimpleButtonComponent.Get()) Bind(button->OnClick, this, &ClickableSwitch::HandleClick);
}

void ClickableSwitch::ShowIcon(bool on) {
    if (auto* toggle = iconToggle.Get()) toggle->SetValue(on ? 1.0f : 0.0f);
}

} // namespace Korvane::Display
