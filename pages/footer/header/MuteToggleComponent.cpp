/*
 * Joins the button, the settings view model and the icon toggle in a loop. A click sends the
 * wanted state as a message, and the icon moves only when the view model raises its change event.
 * If the setting does not change, neither does the icon.
 */
#include "pages/footer/header/MuteToggleComponent.h"

#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/settings/SettingsMessages.h"

namespace Korvane::Header {

namespace Inputs = Korvane::Common::UI::Components::Inputs;

void MuteToggleComponent::CollectComponents() {
    UIComponent::CollectComponents();
    button_ = gameObject().GetComponent<Inputs::SimpleButtonComponent>();
    iconToggle_ = gameObject().GetComponent<Inputs::SimpleToggleComponent>();
}

void MuteToggleComponent::Start() {
    UIComponent::Start();
    // The change event reports later changes only, so the first state is read here. The value 1
    // means muted, matching the prototype's icon colours.
    if (auto* toggle = iconToggle_.Get(); toggle && SettingsViewModel)
        toggle->SetValue(SettingsViewModel->AudioMuted() ? 1.0f : 0.0f);
}

void MuteToggleComponent::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = button_.Get()) button->OnClick.AddListener(this, &MuteToggleComponent::HandleClick);
    if (SettingsViewModel) SettingsViewModel->AudioMutedChanged.AddListener(this, &MuteToggleComponent::HandleAudioMutedChanged);
}

void MuteToggleComponent::RemoveListeners() {
    if (auto* button = button_.Get()) button->OnClick.RemoveListener(this, &MuteToggleComponent::HandleClick);
    if (SettingsViewModel)
        SettingsViewModel->AudioMutedChanged.RemoveListener(this, &MuteToggleComponent::HandleAudioMutedChanged);
    UIComponent::RemoveListeners();
}

void MuteToggleComponent::HandleClick() {
    // Without the view model there is no current setting to invert, so the click is ignored.
    if (!SettingsViewModel) return;
    Messaging::SendUsing(AudioMuteInputMessage::InstanceOf()->SetMuted(!SettingsViewModel->AudioMuted()), Dispatcher);
}

void MuteToggleComponent::HandleAudioMutedChanged(bool muted) {
    // Must use the same 0 and 1 mapping as Start.
    if (auto* toggle = iconToggle_.Get()) toggle->SetValue(muted ? 1.0f : 0.0f);
}

} // namespace Korvane::Header
