/*
 * Passes the engine button's click on as the component's own event. The button must be collected
 * before listeners are added; without one, adding and removing do nothing.
 */
#include "ui/kit/OverlayComponent.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Common {

void OverlayComponent::CollectComponents() {
    UIComponent::CollectComponents();
    button_ = gameObject().GetComponent<engine::Button>();
}

void OverlayComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = button_.Get()) button->onClick.AddListener(this, &OverlayComponent::HandleOnClick);
}

void OverlayComponent::RemoveListeners() {
    // Undone in reverse order of AddListeners, own listener before the base.
    if (auto* button = button_.Get()) button->onClick.RemoveListener(this, &OverlayComponent::HandleOnClick);
    UIComponent::RemoveListeners();
}

} // namespace Korvane::Common::UI::Components::Common
