/*
 * Tracks whether language packs are available, through a flag refreshed from the localisation
 * model while the listeners are attached.
 */
#include "ui/kit/LanguagePackAwaitingComponent.h"

namespace Korvane::Common::UI::Components::Common {

void LanguagePackAwaitingComponent::AddListeners() {
    UILocalisedComponent::AddListeners();
    if (auto* model = LocalisationModel.get()) {
        // Packs may have arrived before this listener was added, so the current state is read as
        // well.
        languagesDownloaded_ = model->HasAvailable();
        model->OnLocalisationAvailable.AddListener(this, &LanguagePackAwaitingComponent::HandleLocalisationAvailable);
    }
}

void LanguagePackAwaitingComponent::RemoveListeners() {
    UILocalisedComponent::RemoveListeners();
    if (auto* model = LocalisationModel.get())
        model->OnLocalisationAvailable.RemoveListener(this, &LanguagePackAwaitingComponent::HandleLocalisationAvailable);
}

void LanguagePackAwaitingComponent::HandleLocalisationAvailable() {
    // The model is asked again, so the flag can also return to false.
    if (auto* model = LocalisationModel.get()) languagesDownloaded_ = model->HasAvailable();
    Invalidate();
}

} // namespace Korvane::Common::UI::Components::Common
