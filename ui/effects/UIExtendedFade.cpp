#include "engine/canvas/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "ui/effects/UIExtendedFadeIn.h"
#include "ui/effects/UIExtendedFadeOut.h"

namespace Quillory::Sprigo::UI::Effects {

void UIExtendedFadeIn::AnimationStarting() {
    UIFadeIn::AnimationStarting();
    if (auto* group = group_.Get()) {
        group->SetBlocksRaycasts(blockRayCast);
        group->SetInteractable(interactable);
    }
    gameObject().SetActive(true);
}

void UIExtendedFadeOut::AnimationComplete() {
    AnimationUpdated(1);
    isAnimating_ = false;
    if (auto* group = group_.Get()) {
        group->SetBlocksRaycasts(blockRayCast);
        group->SetInteractable(interactable);
    }
    // The end is told like every other effect's, so a view hiding with it finishes (and is destroyed
    // after HideAndDestroy) instead of waiting for ever.
    OnEffectEnd.Invoke(*this);
}

} // namespace Quillory::Sprigo::UI::Effects
