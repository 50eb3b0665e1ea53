/*
 * Writes the eased number into a text label at each step. Without a label the step ends before
 * Interpolate, so the easing does not advance either.
 */
#include "ui/animations/TickerLabelComponent.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace Korvane::Common::UI::Components::Animations {

void TickerLabelComponent::CollectComponents() {
    DelayedDisplayComponent::CollectComponents();
    text_ = gameObject().GetComponent<engine::Text>();
}

void TickerLabelComponent::UpdateUI() {
    auto* label = text_.Get();
    if (!label) return;
    float value = Interpolate();
    // A failed step keeps the text already on display.
    if (std::isnan(value)) return;
    if (WholeNumbers) value = std::nearbyint(value);
    shown_.clear();
    engine::FormatTo(shown_, "{0}", value);
    if (shown_ != label->text()) label->SetText(shown_);
}

} // namespace Korvane::Common::UI::Components::Animations
