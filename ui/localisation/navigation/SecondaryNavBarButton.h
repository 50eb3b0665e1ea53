// The localised button of the tabs inside a navigator.
#pragma once

#include "ui/localisation/navigation/LocalisedNavBarButton.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

class SecondaryNavBarButton : public LocalisedNavBarButton {
    VELLOCH_CONFIGURE(LocalisedNavBarButton)
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
