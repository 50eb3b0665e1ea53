/*
 * Animates the parts of a drawer between their collapsed and expanded sizes. Setting the state
 * stores it and invalidates; the commit then stops the tweens still held and starts new ones
 * through the subclass's Expand or Collapse. Tweens passed to Run stay in the base class until the
 * next commit, so two commits do not drive the same size at once.
 */
#include "pages/tracker/ExpandableComponent.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace Korvane {

ExpandableComponent& ExpandableComponent::SetDrawerState(DrawerState state) {
    state_ = state;
    Invalidate();
    return *this;
}

void ExpandableComponent::CommitProperties() {
    UIComponent::CommitProperties();
    // Must come before the new tweens: a Close committed halfway through an Open would otherwise
    // leave both writing the same size.
    Restart();
    if (state_ == DrawerState::Open)
        Expand();
    else
        Collapse();
}

void ExpandableComponent::Played() const {
    if (OnPlayedAnimationAction) OnPlayedAnimationAction();
}

void ExpandableComponent::Run(std::shared_ptr<engine::Tween> tween) {
    // The link ties the tween to this component, which the completion callbacks reach through a
    // plain this.
    tween->SetLink(*this);
    tweens_.push_back(std::move(tween));
}

void ExpandableComponent::Restart() {
    for (const auto& tween : tweens_) tween->Kill();
    tweens_.clear();
}

void HorizontalExpandableComponent::CollectComponents() {
    ExpandableComponent::CollectComponents();
    element_ = gameObject().GetComponent<engine::LayoutElement>();
}

void HorizontalExpandableComponent::MoveWidth(float width) {
    auto* element = element_.Get();
    if (!element) return;
    // The getter and setter hold this reference, not the component, and test it on each call, so
    // an element that has gone is skipped.
    engine::Ref<engine::LayoutElement> held = element;
    Run(engine::Tween::To<float>([held] { return held ? held->minWidth() : 0.0f; },
                                 [held](float v) { if (held) held->SetMinWidth(v); }, width, WidthDuration));
    auto preferred = engine::Tween::To<float>([held] { return held ? held->preferredWidth() : 0.0f; },
                                              [held](float v) { if (held) held->SetPreferredWidth(v); }, width,
                                              WidthDuration);
    // Both widths run for the same time, so only this tween reports and the action runs once a
    // move, not twice.
    preferred->OnComplete([this] { Played(); });
    Run(std::move(preferred));
}

void VerticalExpandableComponent::CollectComponents() {
    ExpandableComponent::CollectComponents();
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = &gameObject().AddComponent<engine::CanvasGroup>();
}

std::shared_ptr<engine::Tween> VerticalExpandableComponent::MoveSize(engine::Vector2 size, float duration) {
    auto& rect = *gameObject().GetComponent<engine::RectTransform>();
    auto tween = engine::Tween::To<engine::Vector2>([&rect] { return rect.sizeDelta(); },
                                                    [&rect](engine::Vector2 v) { rect.SetSizeDelta(v); }, size, duration);
    Run(tween);
    return tween;
}

void VerticalExpandableComponent::Expand() {
    auto tween = MoveSize(engine::Vector2(CollapsedHeight, ExpandedHeight), ExpandDuration);
    // The group becomes visible before it grows, while Collapse hides it only after shrinking, so
    // both movements can be seen.
    tween->OnStart([this] {
        if (auto* group = group_.Get(); group && HideCollapsingComplete) group->SetAlpha(1);
    });
    tween->OnComplete([this] { Played(); });
}

void VerticalExpandableComponent::Collapse() {
    MoveSize(engine::Vector2(CollapsedHeight, CollapsedHeight), CollapseDuration)->OnComplete([this] {
        if (auto* group = group_.Get(); group && HideCollapsingComplete) group->SetAlpha(0);
    });
}

} // namespace Korvane
