/*
 * Records a toggle value and applies the blended scale to the object's rect at the commit.
 */
#include "ui/animations/ToggleScalableComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/animations/ToggleValue.h"

namespace Korvane::Common::UI::Components::Animations {

void ToggleScalableComponent::SetValue(float value) {
    if (!Change(value_, value)) return;
    Invalidate();
}

float ToggleScalableComponent::GetScale(float t) const {
    // With OffScale 1 and OnScale 1.2, a value of 0.5 gives 1 + 0.5 * 0.2 = 1.1.
    return BlendToggle(OffScale, OnScale, t);
}

void ToggleScalableComponent::CommitProperties() {
    const float scale = GetScale();
    engine::RectOf(gameObject()).SetLocalScale({scale, scale, scale});
    UIComponent::CommitProperties();
}

} // namespace Korvane::Common::UI::Components::Animations
