/*
 * Sizes the first child's rect to a share of this object's own width, leaving its height as it
 * was.
 */
#include "ui/animations/SlicedProgressBar.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace Korvane::Common::UI::Components::Common {

void SlicedProgressBar::CollectComponents() {
    UIComponent::CollectComponents();
    TakeRects();
}

void SlicedProgressBar::TakeRects() {
    rect_ = gameObject().GetComponent<engine::RectTransform>();
    engine::GameObject* bar = gameObject().childCount() > 0 ? gameObject().GetChild(0) : nullptr;
    // A null here makes the next SetProgress look again.
    barRect_ = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
}

void SlicedProgressBar::Start() {
    UIComponent::Start();
    SetProgress(0);
}

void SlicedProgressBar::SetProgress(float progress) {
    // A bar built after the component (by a builder) is taken at the first progress.
    if (!barRect_) TakeRects();
    auto* rect = rect_.Get();
    auto* bar = barRect_.Get();
    if (!rect || !bar) return;
    // Only the width beyond the minimum scales: a rect with sizeDelta.x 208 gives 8 at 0, 108 at
    // 0.5 and 208 at 1.
    const float width = engine::Mathf::Clamp01(progress) * (rect->sizeDelta().x - MinimumWidth) + MinimumWidth;
    bar->SetSizeDelta({width, bar->sizeDelta().y});
}

} // namespace Korvane::Common::UI::Components::Common
