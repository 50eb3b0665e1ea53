/*
 * Moves a horizontal scroll area to the selected tab once, at start. Start reads the selected
 * index and the tab count from the navigator above it, TargetPosition turns them into a normalized
 * position, and a tween carries the area there. OnDestroy stops a tween that is still held.
 */
#include "pages/footer/header/ScrollViewComponent.h"

#include "engine/canvas/ScrollRect.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "pages/leaderboard/LeaderboardViews.h"

namespace Korvane::Header {

float ScrollViewComponent::TargetPosition(int selectedIndex, std::size_t tabCount) {
    // The casts keep the fraction: index 2 of 5 tabs gives 0.4, where integer division would give
    // 0.
    return tabCount == 0 ? 0.0f : static_cast<float>(selectedIndex) / static_cast<float>(tabCount);
}

void ScrollViewComponent::Start() {
    StructuredBehaviour::Start();
    auto* scroll = gameObject().GetComponent<engine::ScrollRect>();
    auto* navigator = gameObject().GetComponentInParent<LeaderboardNavigatorView>();
    if (!scroll || !navigator) return;
    const auto* model = navigator->ViewModel();
    const auto& config = navigator->Config();
    const float target = TargetPosition(model ? model->NavigationSelectedIndex() : 0,
                                        config ? config->TabViewConfigs.size() : 0);
    // The getter and setter run after Start has returned, so they hold a Ref and test it on each
    // call instead of keeping the raw pointer.
    engine::Ref<engine::ScrollRect> area(scroll);
    tween_ = engine::Tween::To<float>(
        [area] { return area ? area->horizontalNormalizedPosition() : 0.0f; },
        [area](float v) {
            if (area) area->SetHorizontalNormalizedPosition(v);
        },
        target, Duration);
    tween_->SetLink(*this);
}

void ScrollViewComponent::OnDestroy() {
    if (tween_) tween_->Kill();
    StructuredBehaviour::OnDestroy();
}

} // namespace Korvane::Header
