// A nav-bar button whose text is a resource key shown by the localised label on its object or below,
// bold while the button is selected.
#pragma once

#include "engine/core/Ref.h"
#include "ui/navigation/NavBarButton.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {
class LocalisedContent;
}

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

class LocalisedNavBarButton : public Sprigo::UI::Component::Navigation::NavBarButton {
    VELLOCH_CONFIGURE(NavBarButton)

public:
    engine::Ref<Display::LocalisedContent> LocalisedText;

protected:
    void CollectComponents() override;
    void CommitProperties() override;
    void SetToggleSelected() override;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
