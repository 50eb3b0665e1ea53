// Knows whether any language pack is available, following the localisation model.
#pragma once

#include "ui/component/UILocalisedComponent.h"

namespace Korvane::Common::UI::Components::Common {

class LanguagePackAwaitingComponent : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent)

public:
    bool LanguagesDownloaded() const { return languagesDownloaded_; }
    void SetLanguagesDownloaded(bool value) { languagesDownloaded_ = value; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleLocalisationAvailable();

    bool languagesDownloaded_ = false;
};

} // namespace Korvane::Common::UI::Components::Common
