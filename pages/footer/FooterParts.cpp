#include "pages/footer/FooterParts.h"

#include "engine/canvas/Dropdown.h"
#include "engine/core/GameObject.h"
#include "ui/effects/EffectDynamic.h"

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
    const bool paused = PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Paused;
    if (auto* play = PlayIcon.Get()) play->SetActive(paused);
    if (auto* pause = PauseIcon.Get()) pause->SetActive(!paused);
}

void PlayStateDropdown::CollectComponents() {
    StructuredBehaviour::CollectComponents();
    dropdown = gameObject().GetComponent<engine::Dropdown>();
}

engine::Dropdown* PlayStateDropdown::Dropdown() const {
    return dropdown.Get();
}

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
    if (auto* each = dropdown.Get(); each && index >= 0) each->SetValue(index);
}

} // namespace Korvane
