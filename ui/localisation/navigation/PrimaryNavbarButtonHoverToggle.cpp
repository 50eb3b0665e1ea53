/*
 * Extends the base repaint with the colour of the icon's image. Besides the events the base
 * listens to, each value change of the animated toggle calls UpdateUI, whatever the value, so the
 * icon is repainted as the toggle moves.
 */
#include "ui/localisation/navigation/PrimaryNavbarButtonHoverToggle.h"

#include "engine/canvas/Image.h"
#include "ui/kit/SimpleToggleComponent.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

using Korvane::Common::UI::Components::Inputs::SimpleToggleComponent;

void PrimaryNavbarButtonHoverToggle::OnStart() {
    // Must be read before the base OnStart, which ends in the overridden UpdateUI and so already
    // paints the icon.
    if (engine::Image* icon = navbarIcon.Get()) iconBackgroundColorOnExit = icon->color();
    toggle = GetComponentInChildren<SimpleToggleComponent>();
    if (SimpleToggleComponent* each = toggle.Get())
        each->OnValueChanged.AddListener(this, &PrimaryNavbarButtonHoverToggle::HandleToggleValueChanged);
    NavbarButtonHoverToggle::OnStart();
}

void PrimaryNavbarButtonHoverToggle::OnDestroy() {
    if (SimpleToggleComponent* each = toggle.Get())
        each->OnValueChanged.RemoveListener(this, &PrimaryNavbarButtonHoverToggle::HandleToggleValueChanged);
    NavbarButtonHoverToggle::OnDestroy();
}

void PrimaryNavbarButtonHoverToggle::UpdateUI() {
    NavbarButtonHoverToggle::UpdateUI();
    // Selection alone is enough for the hover colour: with IsOn false and ButtonSelected true the
    // icon keeps it after the pointer has left.
    if (engine::Image* icon = navbarIcon.Get())
        icon->SetColor(IsOn() || ButtonSelected() ? iconBackgroundColorOnHover : iconBackgroundColorOnExit);
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
