/*
 * Blanks the label when the view wakes, is enabled or is disabled, and fills it in
 * CommitProperties with the text the localisation controller gives for the key. A new key only
 * invalidates the properties; the text follows with the commit.
 */
#include "ui/localisation/display/LocalisedContent.h"

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

void LocalisedContent::Awake() {
    UILocalisedComponent::Awake();
    SetText("");
}

void LocalisedContent::OnEnable() {
    UILocalisedComponent::OnEnable();
    SetText("");
}

void LocalisedContent::OnDisable() {
    UILocalisedComponent::OnDisable();
    SetText("");
}

void LocalisedContent::SetResourceKey(std::string value) {
    // An unchanged key stops here, so an owner may pass its key at every commit without
    // invalidating the label again.
    if (!Change(resourceKey_, std::move(value))) return;
    InvalidateProperties();
}

std::string LocalisedContent::LocalisedLabelText() const {
    return LocalisationController ? LocalisationController->LocaliseString(resourceKey_, ResourceBundle())
                                  : "";
}

void LocalisedContent::CommitProperties() {
    SetText(LocalisedLabelText());
    UILocalisedComponent::CommitProperties();
}

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
