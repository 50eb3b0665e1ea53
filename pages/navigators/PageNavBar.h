// The session page's tab bars: a nav-bar controller that lays out one button per listed view, and
// its button, a localised label on a background that carries the accent while selected.
#pragma once

#include "ui/localisation/navigation/SecondaryNavBarButton.h"

namespace engine {
class Image;
}

namespace Korvane {

class PageNavBarButton : public Quillory::Sprigo::Localisation::UI::Component::Navigation::SecondaryNavBarButton {
    VELLOCH_CONFIGURE(Quillory::Sprigo::Localisation::UI::Component::Navigation::SecondaryNavBarButton)

protected:
    void CollectComponents() override;
    void SetToggleSelected() override;

private:
    engine::Ref<engine::Image> background_;
};

// Registers "Page.NavBar" (the controller) and "Page.NavBarButton".
void RegisterPageNavBarPrototypes();

} // namespace Korvane
