/*
 * Keeps a count and writes it into a button's text, hiding the contents object while the count is
 * zero. SetNumber stores the count and redraws, CommitProperties runs it again with the stored
 * count, and a click is passed on through OnClicked without changing the count.
 */
#include "pages/footer/notifications/NumberOfNewNotificationsComponent.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace Korvane::Notification {

void NumberOfNewNotificationsComponent::Awake() {
    resourceBundle_ = "Components";
    UILocalisedComponent::Awake();
    if (auto* clickable = button.Get()) clickable->onClick.AddListener(this, &NumberOfNewNotificationsComponent::HandleClick);
    if (auto* shown = contents.Get()) shown->SetActive(false);
}

void NumberOfNewNotificationsComponent::OnDestroy() {
    if (auto* clickable = button.Get())
        clickable->onClick.RemoveListener(this, &NumberOfNewNotificationsComponent::HandleClick);
    UILocalisedComponent::OnDestroy();
}

void NumberOfNewNotificationsComponent::SetNumber(int value) {
    number_ = value;
    if (auto* text = buttonText.Get()) {
        // The count replaces {0}, so 3 with the fallback gives "SHOW 3 NEW UPDATES". The fallback
        // serves only while there is no localisation controller.
        const std::string format = LocalisationController ? Localise(NewNotificationsTextKey) : FallbackText;
        text->SetText(engine::Format(format, value));
    }
    if (auto* shown = contents.Get()) shown->SetActive(value != 0);
}

// A locale change writes the text again.
void NumberOfNewNotificationsComponent::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    if (number_ != 0) SetNumber(number_);
}

} // namespace Korvane::Notification
