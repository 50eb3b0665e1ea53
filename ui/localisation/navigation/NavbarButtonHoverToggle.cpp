/*
 * Remembers the colours found at start, then repaints the button whenever its own hover state or
 * the button's state changes. Both events lead to UpdateUI, which works out the colours from the
 * present state alone and so can be called at any time after OnStart has captured them.
 */
#include "ui/localisation/navigation/NavbarButtonHoverToggle.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/localisation/display/LocalisedLabelContent.h"
#include "ui/localisation/navigation/LocalisedNavBarButton.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

void NavbarButtonHoverToggle::OnStart() {
    // Only a LocalisedLabelContent gives access to the text whose colour is read; with other
    // content foregroundColorOnExit keeps its default.
    auto* label = dynamic_cast<Display::LocalisedLabelContent*>(LocalisedText.Get());
    if (label && label->Label()) foregroundColorOnExit = engine::Color32(label->Label()->color());
    if (engine::Image* background = image.Get()) backgroundColorOnExit = engine::Color32(background->color());
    OnStateChanged.AddListener(this, &NavbarButtonHoverToggle::HandleStateChanged);
    // The painting also depends on whether the button is selected, so the button's own state
    // changes must repaint too.
    if (LocalisedNavBarButton* button = iconNavBarButton.Get())
        button->OnStateChanged.AddListener(this, &NavbarButtonHoverToggle::HandleStateChanged);
    // Has to come after the captures, since painting earlier would overwrite the very colours to
    // be remembered.
    UpdateUI();
}

void NavbarButtonHoverToggle::OnDestroy() {
    // Both events hold a listener bound to this object, so the two are removed before the base
    // teardown.
    OnStateChanged.RemoveListener(this, &NavbarButtonHoverToggle::HandleStateChanged);
    if (LocalisedNavBarButton* button = iconNavBarButton.Get())
        button->OnStateChanged.RemoveListener(this, &NavbarButtonHoverToggle::HandleStateChanged);
    HoverToggle::OnDestroy();
}

bool NavbarButtonHoverToggle::ButtonSelected() const {
    const LocalisedNavBarButton* button = iconNavBarButton.Get();
    return button && button->Selected();
}

void NavbarButtonHoverToggle::UpdateUI() {
    const bool hovered = IsOn();
    if (engine::Image* background = image.Get())
        background->SetColor(hovered ? backgroundColorOnHover : backgroundColorOnExit);
    if (Display::LocalisedContent* label = LocalisedText.Get())
        label->SetLabelColor(hovered ? foregroundColorOnHover : foregroundColorOnExit);
    // The indicator is painted only for a selected button; without a button ButtonSelected is
    // false and the work ends here.
    if (!ButtonSelected()) return;
    engine::Image* indicator = selectionIndicatorImage.Get();
    if (hovered) {
        if (indicator) indicator->SetColor(backgroundColorOnHover);
        if (engine::Image* background = image.Get()) background->SetColor(backgroundColorOnHover);
    } else if (indicator) {
        indicator->SetColor(selectionIndicatorImageColor);
    }
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
