/*
 * Gives the toaster's small parts their behaviour: the collapsed strip chooses which view its
 * stack selects, the control button turns a click into its configured control value, and the state
 * display sets a rotation. The strip and the button look up their components in CollectComponents,
 * and later methods test each reference before use.
 */
#include "pages/footer/toaster/ToasterParts.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/footer/notifications/AlertComponent.h"
#include "ui/navigation/ViewStack.h"

namespace Korvane::Toaster {

void CollapsedToasterComponent::CollectComponents() {
    NavigatorContent::CollectComponents();
    viewStack_ = gameObject().GetComponent<Quillory::Sprigo::UI::Component::Navigation::ViewStack>();
    weatherComponent_ = gameObject().GetComponentInChildren<Header::WeatherComponent>(true);
    alertComponent_ = gameObject().GetComponentInChildren<Notification::AlertComponent>(true);
}

void CollapsedToasterComponent::Start() {
    NavigatorContent::Start();
    DisplayWeather();
}

void CollapsedToasterComponent::DisplayWeather() {
    if (auto* stack = viewStack_.Get(); stack && weatherComponent_) stack->SetSelectedItem(weatherComponent_.Get());
}

void CollapsedToasterComponent::DisplayAlert(Notification::NotificationDataVOPtr alert) {
    // Tested before the move below, which leaves the pointer empty.
    const bool showAlert = alert != nullptr;
    // Null is passed on too, so the alert component also learns that there is no alert.
    if (auto* component = alertComponent_.Get()) component->SetData(std::move(alert));
    auto* stack = viewStack_.Get();
    if (!stack) return;
    if (showAlert && alertComponent_) {
        stack->SetSelectedItem(alertComponent_.Get());
    } else {
        // Reached without an alert, and also when there is no component to show one.
        DisplayWeather();
    }
}

void ToasterControlButton::CollectComponents() {
    UIComponent::CollectComponents();
    button_ = gameObject().GetComponent<engine::Button>();
}

void ToasterControlButton::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = button_.Get()) button->onClick.AddListener(this, &ToasterControlButton::HandleClick);
}

void ToasterControlButton::RemoveListeners() {
    if (auto* button = button_.Get()) button->onClick.RemoveListener(this, &ToasterControlButton::HandleClick);
    UIComponent::RemoveListeners();
}

void ToasterStateDisplayComponent::SetIsExpanded(bool value) {
    // The rotation is absolute, so setting the same state twice does not turn it further.
    engine::RectOf(gameObject()).SetLocalEulerAngles(value ? ExpandedStateRotation : CollapsedStateRotation);
}

} // namespace Korvane::Toaster
