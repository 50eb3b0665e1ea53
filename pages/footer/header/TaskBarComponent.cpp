/*
 * Feeds a slider from the playback model and opens the settings popup from a button.
 * TaskBarComponent listens to the model's duration and time events and passes the values to
 * PlaybackStatusComponent, which sets them as the slider's maximum and value. The model, the
 * status bar and the button are each tested before use, so the task bar still works when one of
 * them is missing.
 */
#include "pages/footer/header/TaskBarComponent.h"

#include "engine/canvas/Slider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/settings/SettingsPopup.h"

namespace Korvane::Header {

using Messaging::SendUsing;

void PlaybackStatusComponent::CollectComponents() {
    UIComponent::CollectComponents();
    statusDisplaySlider_ = gameObject().GetComponentInChildren<engine::Slider>(true);
}

void PlaybackStatusComponent::SetPlaybackDuration(float value) {
    if (auto* slider = statusDisplaySlider_.Get()) slider->SetMaxValue(value);
}

void PlaybackStatusComponent::SetCurrentPlaybackTime(float value) {
    if (auto* slider = statusDisplaySlider_.Get()) slider->SetValue(value);
}

void TaskBarComponent::CollectComponents() {
    UIComponent::CollectComponents();
    settingsButton_ = gameObject().GetComponentInChildren<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent>(true);
}

// Pushes the length the model already has, so the slider's maximum does not wait for the next
// duration event.
void TaskBarComponent::Start() {
    UIComponent::Start();
    if (auto* status = playbackStatus.Get(); status && PlaybackModel)
        status->SetPlaybackDuration(static_cast<float>(PlaybackModel->GetDuration()));
}

void TaskBarComponent::AddListeners() {
    UIComponent::AddListeners();
    if (PlaybackModel) {
        PlaybackModel->OnDurationChanged.AddListener(this, &TaskBarComponent::HandleDurationChanged);
        PlaybackModel->OnCurrentTimeChanged.AddListener(this, &TaskBarComponent::HandleCurrentTimeChanged);
    }
    if (auto* button = settingsButton_.Get()) button->OnClick.AddListener(this, &TaskBarComponent::HandleSettingsButtonOnClick);
}

// Takes off this class's listeners before the base's, the reverse of AddListeners. Each call must
// name the same object and method as the one that added it, or the listener stays on the model or
// the button.
void TaskBarComponent::RemoveListeners() {
    if (PlaybackModel) {
        PlaybackModel->OnDurationChanged.RemoveListener(this, &TaskBarComponent::HandleDurationChanged);
        PlaybackModel->OnCurrentTimeChanged.RemoveListener(this, &TaskBarComponent::HandleCurrentTimeChanged);
    }
    if (auto* button = settingsButton_.Get()) button->OnClick.RemoveListener(this, &TaskBarComponent::HandleSettingsButtonOnClick);
    UIComponent::RemoveListeners();
}

void TaskBarComponent::HandleDurationChanged(double) {
    if (auto* status = playbackStatus.Get(); status && PlaybackModel)
        status->SetPlaybackDuration(static_cast<float>(PlaybackModel->SafeEndTime()));
}

// The model reports time as a double and the slider takes a float, so the value is narrowed here.
void TaskBarComponent::HandleCurrentTimeChanged(double time) {
    if (auto* status = playbackStatus.Get()) status->SetCurrentPlaybackTime(static_cast<float>(time));
}

void TaskBarComponent::HandleSettingsButtonOnClick() {
    engine::Log::Info("HandleSettingsButtonOnClick");
    SettingsPopup::Open(Dispatcher);
}

// Reaches only the status bar; the settings button is not touched.
void TaskBarComponent::SetPlaybackStatusVisible(bool visible) {
    if (auto* status = playbackStatus.Get()) status->SetIsVisible(visible);
}

} // namespace Korvane::Header
