/*
 * Finds the localised label and treats the button's Text() as its resource key, so the label does
 * the translating. The selection is shown through the label's style.
 */
#include "ui/localisation/navigation/LocalisedNavBarButton.h"

#include "ui/localisation/display/LocalisedContent.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Navigation {

void LocalisedNavBarButton::CollectComponents() {
    NavBarButton::CollectComponents();
    LocalisedText = GetComponentInChildren<Display::LocalisedContent>(true);
}

void LocalisedNavBarButton::CommitProperties() {
    // Runs at every commit; the label itself ignores a key it already has.
    if (Display::LocalisedContent* label = LocalisedText.Get()) label->SetResourceKey(Text());
    NavBarButton::CommitProperties();
}

void LocalisedNavBarButton::SetToggleSelected() {
    NavBarButton::SetToggleSelected();
    // Style 1 is bold and 0 is normal.
    if (Display::LocalisedContent* label = LocalisedText.Get()) label->SetLabelStyle(Selected() ? 1 : 0);
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Navigation
