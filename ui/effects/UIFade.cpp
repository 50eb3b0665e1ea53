/*
 * Drives the alpha of a canvas group that each effect looks up once, in Awake. Without a group the
 * alpha steps do nothing, but the object is still activated or deactivated.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "ui/effects/UIFadeIn.h"
#include "ui/effects/UIFadeOut.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Effects {

void UIFadeIn::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
}

void UIFadeIn::AnimationStarting() {
    EffectIn::AnimationStarting();
    if (auto* group = group_.Get()) {
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    gameObject().SetActive(true);
}

void UIFadeIn::AnimationUpdated(float progress) {
    if (auto* group = group_.Get()) group->SetAlpha(std::clamp(progress, 0.0f, 1.0f));
}

void UIFadeOut::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
}

void UIFadeOut::AnimationUpdated(float progress) {
    // Progress is held to 0..1 before it is inverted: -0.1 gives alpha 1, 0.25 gives 0.75 and 1.1
    // gives 0.
    if (auto* group = group_.Get()) group->SetAlpha(progress < 0 ? 1 : 1 - std::min(progress, 1.0f));
}

void UIFadeOut::AnimationComplete() {
    EffectOut::AnimationComplete();
    gameObject().SetActive(false);
}

} // namespace Quillory::Sprigo::UI::Effects
