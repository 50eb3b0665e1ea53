// Keeps the tip area transparent until the language packs are available, then opaque.
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/component/UIComponent.h"
#include "ui/localisation/LocalisationModel.h"

namespace Korvane::Display {

// A one-way flag decides the alpha of the canvas group on the component's own object: the model's
// event or the check made on subscribing sets it, and CommitProperties turns it into 0 or 1.
class LanguagePackAwaitingTipComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(LocalisationModel))

public:
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationModel> LocalisationModel;
    bool LanguagesDownloaded() const { return downloaded_; }

protected:
    void CollectComponents() override {
        UIComponent::CollectComponents();
        group_ = gameObject().GetComponent<engine::CanvasGroup>();
    }
    void AddListeners() override {
        UIComponent::AddListeners();
        if (LocalisationModel) token_ = LocalisationModel->OnLocalisationAvailable.AddListener([this] { Check(); });
        // Packs that became available before the listener was added are caught here, without
        // waiting for another event.
        Check();
    }
    void RemoveListeners() override {
        if (LocalisationModel) LocalisationModel->OnLocalisationAvailable.RemoveListener(token_);
        UIComponent::RemoveListeners();
    }
    void CommitProperties() override {
        UIComponent::CommitProperties();
        if (auto* group = group_.Get()) group->SetAlpha(downloaded_ ? 1.0f : 0.0f);
    }

private:
    void Check() {
        // Once set, the flag is never cleared, so later events end here; without a model the group
        // stays at alpha 0.
        if (downloaded_ || !LocalisationModel || !LocalisationModel->HasAvailable()) return;
        downloaded_ = true;
        // Only CommitProperties writes the alpha, so the changed flag needs this to show.
        Invalidate();
    }
    engine::Ref<engine::CanvasGroup> group_;
    engine::ListenerToken token_;
    bool downloaded_ = false;
};

} // namespace Korvane::Display
