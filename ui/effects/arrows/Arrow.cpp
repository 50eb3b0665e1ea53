/*
 * Ties an arrow's slide and alpha to the enabling of its object, and holds one alpha tween at a
 * time. The references are looked up once, and a missing component just skips its part.
 */
#include "ui/effects/arrows/Arrow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UITweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/effects/MoveToIn.h"

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {

void Arrow::CollectComponents() {
    moveIn = gameObject().GetComponent<MoveToIn>();
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
}

void Arrow::OnEnable() {
    StructuredBehaviour::OnEnable();
    if (auto* move = moveIn.Get()) {
        move->SetIsAnimating(false);
        move->Animate();
    }
}

void Arrow::OnDisable() {
    StructuredBehaviour::OnDisable();
    FadeOutArrow();
}

void Arrow::FadeOutArrow() {
    // Killed before the alpha is cleared, or a fade still running could raise it again.
    if (fade_) fade_->Kill();
    fade_ = nullptr;
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
}

float Arrow::Alpha() const {
    const auto* group = canvasGroup.Get();
    return group ? group->alpha() : 0;
}

void Arrow::FadeTo(float endValue, float duration) {
    auto* group = canvasGroup.Get();
    if (!group) return;
    // The old fade must go first, or two tweens would write the same alpha.
    if (fade_) fade_->Kill();
    fade_ = engine::TweenAlpha(*group, endValue, duration);
}

} // namespace Quillory::Sprigo::UI::Effects::ArrowEffects
