/*
 * Carries the race state from the model to the other views and to its own banner. Awake subscribes
 * to changes, and Start replays the current state, so one set before the subscription is not
 * missed. Each state is dispatched as a message first and then painted through the virtual
 * UpdateUI, which the footer variant overrides.
 */
#include "display/banners/RaceStateNotificationComponent.h"

#include "display/banners/RaceStateChangeMessage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Korvane::Display {

void RaceStateNotificationComponent::Awake() {
    UIComponent::Awake();
    if (Model) token_ = Model->OnRaceStateChanged.AddListener([this](Korvane::RaceState s) { HandleOnRaceStateChanged(s); });
}

void RaceStateNotificationComponent::Start() {
    UIComponent::Start();
    try {
        // A std::exception raised by this first pass is logged and goes no further, so Start still
        // returns normally.
        if (Model) HandleOnRaceStateChanged(Model->GetRaceState());
    } catch (const std::exception& e) {
        engine::Log::Warning("[{0}] Start() Error={1}", gameObject().name(), e.what());
    }
}

void RaceStateNotificationComponent::OnDestroy() {
    if (Model) Model->OnRaceStateChanged.RemoveListener(token_);
    UIComponent::OnDestroy();
}

void RaceStateNotificationComponent::HandleOnRaceStateChanged(Korvane::RaceState raceState) {
    Dispatcher(RaceStateChangeMessage::InstanceOf()->SetState(raceState));
    UpdateUI(raceState);
}

void RaceStateNotificationComponent::ApplyConfig(Korvane::RaceState raceState) {
    auto* strip = banner.Get();
    if (!strip) return;
    auto config = FindRaceStateConfig(states.get(), raceState);
    // A state with no entry and an entry with no BannerConfig both hand over null, so the previous
    // state's colours do not linger.
    strip->SetConfig(config ? config->BannerConfig : nullptr);
}

void RaceStateNotificationComponent::UpdateUI(Korvane::RaceState raceState) {
    if (!banner) return;
    ApplyConfig(raceState);
    SetIsVisible(raceState != Korvane::RaceState::AllClear);
}

void RaceStateNotificationComponent::SetIconOnly(bool value) {
    if (!Change(iconOnly_, value)) return;
    if (auto* strip = banner.Get()) strip->SetIconOnly(value);
}

void FooterRaceNotificationComponent::CommitProperties() {
    RaceStateNotificationComponent::CommitProperties();
    // Reads the state from the model, so a validation for whatever reason paints the current one;
    // calling UpdateUI directly sends no message.
    if (Model) UpdateUI(Model->GetRaceState());
}

} // namespace Korvane::Display
