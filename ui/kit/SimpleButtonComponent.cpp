/*
 * Forwards engine button clicks to OnClick and carries the interactable state the other way.
 * SetInteractable only stores the value and asks for a commit, which then writes it to the button
 * through UpdateUI.
 */
#include "ui/kit/SimpleButtonComponent.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>

namespace Korvane::Common::UI::Components::Inputs {

void SimpleButtonComponent::SetInteractable(bool value) {
    // An unchanged value asks for no commit.
    if (!Change(interactable_, value)) return;
    Invalidate();
}

void SimpleButtonComponent::CollectComponents() {
    UIComponent::CollectComponents();
    button_ = gameObject().GetComponent<engine::Button>();
}

void SimpleButtonComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = button_.Get()) button->onClick.AddListener(this, &SimpleButtonComponent::HandleOnClick);
}

void SimpleButtonComponent::RemoveListeners() {
    if (auto* button = button_.Get()) button->onClick.RemoveListener(this, &SimpleButtonComponent::HandleOnClick);
    UIComponent::RemoveListeners();
}

void SimpleButtonComponent::HandleOnClick() {
    OnClick.Invoke();
    // Deselecting comes after the listeners have run. An override of HandleOnClick that does not
    // call this one raises no OnClick and clears no selection.
    if (unSelectOnClicked) UnSelectAfterClicked();
}

void SimpleButtonComponent::UnSelectAfterClicked() {
    try {
        auto* button = button_.Get();
        auto* events = engine::EventSystem::current();
        // Cleared only while this button still holds the selection, so another object that a click
        // listener selected keeps it.
        if (button && events && events->currentSelectedGameObject() == &button->gameObject())
            events->SetSelectedGameObject(nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] HandleOnClick() Error={1}", ToString(), e.what());
    }
}

void SimpleButtonComponent::CommitProperties() {
    UIComponent::CommitProperties();
    UpdateUI();
}

void SimpleButtonComponent::UpdateUI() {
    if (auto* button = button_.Get()) button->SetInteractable(interactable_);
}

} // namespace Korvane::Common::UI::Components::Inputs
