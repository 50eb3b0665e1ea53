/*
 * Runs small footer parts: an effect that is shown on each play, a pair of icons that follows the
 * clock, and a drop-down that translates between option texts and play states. The drop-down
 * matches by name and not by index, so its options may stand in another order than the enum.
 */
#include "pages/footer/FooterParts.h"

#include "engine/canvas/Dropdown.h"
#include "engine/core/GameObject.h"
#include "ui/effects/EffectDynamic.h"
#include "ui/localisation/display/LocalisedText.h"

#include <array>

namespace Korvane {

void ToasterPopupEffect::Start() {
    UIComponent::Start();
    effect = gameObject().GetComponent<Quillory::Sprigo::UI::Effects::EffectDynamic>();
    Hide();
}

void ToasterPopupEffect::Play() {
    Show();
    if (auto* each = effect.Get()) each->Play();
}

void PlayPauseIcon::AddListeners() {
    UIComponent::AddListeners();
    if (PlaybackModel) Bind(PlaybackModel->OnPlayStateChanged, this, &PlayPauseIcon::Invalidate);
}

void PlayPauseIcon::CommitProperties() {
    UIComponent::CommitProperties();
    // Without a model this is false, so the pause icon shows.
    const bool paused = PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Paused;
    if (auto* play = PlayIcon.Get()) play->SetActive(paused);
    if (auto* pause = PauseIcon.Get()) pause->SetActive(!paused);
}

namespace {

// NameOf and StateNamed cast between index and PlayState, so the order here must match the enum's
// values.
constexpr std::array<const char*, 6> PlayStateNames{"Unknown", "Stopped", "Buffering", "Playing", "Paused", "Scrubbing"};

} // namespace

// Gives nullptr past the last name; BuildPlayState counts up from 0 and relies on that to end its
// loop.
const char* PlayStateDropdown::NameOf(PlayState state) {
    const auto index = static_cast<size_t>(state);
    return index < PlayStateNames.size() ? PlayStateNames[index] : nullptr;
}

std::optional<PlayState> PlayStateDropdown::StateNamed(const std::string& name) {
    for (size_t i = 0; i < PlayStateNames.size(); ++i)
        if (name == PlayStateNames[i]) return static_cast<PlayState>(i);
    return std::nullopt;
}

void PlayStateDropdown::CollectComponents() {
    StructuredBehaviour::CollectComponents();
    dropdown = gameObject().GetComponent<engine::Dropdown>();
    // The drop-down lives on this object: the listener goes with it.
    if (auto* each = dropdown.Get())
        each->onValueChanged.AddListener([this](int index) {
            // The caption is refreshed first, so subscribers already find it matching the new
            // choice.
            ShowCaption();
            OnValueChanged.Invoke(index);
        });
    ShowCaption();
}

std::optional<PlayState> PlayStateDropdown::Chosen() const {
    const auto* each = dropdown.Get();
    if (!each || each->value() < 0 || each->value() >= static_cast<int>(each->options().size())) return std::nullopt;
    return StateNamed(each->options()[each->value()].text);
}

void PlayStateDropdown::ShowCaption() {
    auto* caption = Caption.Get();
    const auto* each = dropdown.Get();
    if (!caption || !each || each->options().empty()) return;
    // The option text completes the key: "Paused" gives "Components.PlayState.Paused".
    caption->SetResourceKey(KeyPrefix + each->options()[each->value()].text);
}

engine::Dropdown* PlayStateDropdown::Dropdown() const {
    return dropdown.Get();
}

// The search runs on after a match to find duplicates: the same text at 1 and 4 gives -1, not 1.
int PlayStateDropdown::GetValue(const std::string& text) const {
    const auto* each = dropdown.Get();
    if (!each) return -1;
    int found = -1;
    for (int i = 0; i < static_cast<int>(each->options().size()); ++i) {
        if (each->options()[i].text != text) continue;
        if (found >= 0) return -1; // two options of one name: no answer rather than a guess
        found = i;
    }
    return found;
}

void PlayStateDropdown::SetValue(int index) {
    // GetValue's -1 ends here, so an unknown name leaves the current choice alone.
    if (auto* each = dropdown.Get(); each && index >= 0) each->SetValue(index);
}

} // namespace Korvane
