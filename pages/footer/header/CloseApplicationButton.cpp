/*
 * Turns a click on the button of its own object into a close command sent through the dispatcher.
 * The button is looked up once in CollectComponents, and the click listener is added and removed
 * as a pair; without a button both steps are skipped.
 */
#include "pages/footer/header/CloseApplicationButton.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/ApplicationCloseMessages.h"

namespace Korvane::Header {

using Messaging::SendUsing;

void CloseApplicationButton::CollectComponents() {
    UIComponent::CollectComponents();
    button_ = gameObject().GetComponent<engine::Button>();
}

void CloseApplicationButton::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = button_.Get()) button->onClick.AddListener(this, &CloseApplicationButton::HandleClick);
}

void CloseApplicationButton::RemoveListeners() {
    if (auto* button = button_.Get()) button->onClick.RemoveListener(this, &CloseApplicationButton::HandleClick);
    UIComponent::RemoveListeners();
}

void CloseApplicationButton::HandleClick() {
    // The confirm flag is read at each click, so it can be changed at any time before.
    SendUsing(ApplicationCloseCommandMessage::InstanceOf()->SetConfirmDialog(confirmBeforeClose), Dispatcher);
}

} // namespace Korvane::Header
