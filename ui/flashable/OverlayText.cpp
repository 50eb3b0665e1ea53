/*
 * Turns a localisation key into the text of the label on its own object. Setting a different key
 * only invalidates the properties; the lookup waits for CommitProperties.
 */
#include "ui/flashable/OverlayText.h"

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Animations {

void OverlayText::SetResourceKey(std::string value) {
    if (!Change(resourceKey_, std::move(value))) return;
    InvalidateProperties();
}

void OverlayText::CollectComponents() {
    UILocalisedComponent::CollectComponents();
    label_ = gameObject().GetComponent<engine::Text>();
}

void OverlayText::CommitProperties() {
    // An empty key clears the label without a lookup.
    if (auto* label = label_.Get()) label->SetText(resourceKey_.empty() ? std::string() : Localise(resourceKey_));
    UILocalisedComponent::CommitProperties();
}

} // namespace Korvane::Common::UI::Components::Animations
