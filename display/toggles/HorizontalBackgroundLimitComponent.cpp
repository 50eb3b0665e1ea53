/*
 * Applies a filter verdict to the object's own rect, asking for that verdict each time it is
 * enabled.
 */
#include "display/toggles/HorizontalBackgroundLimitComponent.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace Korvane::Display {

void HorizontalBackgroundLimitComponent::CollectComponents() {
    FilterEnabledUIComponent::CollectComponents();
    rect_ = gameObject().GetComponent<engine::RectTransform>();
}

void HorizontalBackgroundLimitComponent::OnEnable() {
    FilterEnabledUIComponent::OnEnable();
    Validate();
}

void HorizontalBackgroundLimitComponent::UpdateUI(bool allowed, const std::shared_ptr<MultiConditionUIFilter>&) {
    auto* rect = rect_.Get();
    if (!allowed || !rect) return;
    // Zero offsets put the rect's corners on its anchors. A later refusal returns above and does
    // not bring the former offsets back.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

} // namespace Korvane::Display
