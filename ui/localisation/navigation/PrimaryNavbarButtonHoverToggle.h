// A nav-bar hover toggle that also colours the button's icon background while hovered or selected,
// and follows the button's animated toggle.
#pragma once

#include "ui/localisation/navigation/NavbarButtonHoverToggle.h"

namespace Korvane::Common::UI::Components::Inputs {
class SimpleToggleComponent;
}

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

class PrimaryNavbarButtonHoverToggle : public NavbarButtonHoverToggle {
public:
    engine::Ref<engine::Image> navbarIcon;
    engine::Color iconBackgroundColorOnHover;

    void UpdateUI() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

    engine::Color iconBackgroundColorOnExit;
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> toggle;

private:
    void HandleToggleValueChanged(float) { UpdateUI(); }
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
