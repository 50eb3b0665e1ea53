/*
 * Ties the fades to the object's state: fading in opens the canvas group to input as the run
 * starts, fading out deactivates the object at the end.
 */
#include "ui/effects/FadeToIn.h"
#include "ui/effects/FadeToOut.h"

namespace Quillory::Sprigo::UI::Effects {

void FadeToIn::AnimationStarting() {
    FadeTo::AnimationStarting();
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    gameObject().SetActive(true);
}

void FadeToOut::AnimationComplete() {
    FadeTo::AnimationComplete();
    // Comes last, so that the base completes the run before the object goes inactive.
    gameObject().SetActive(false);
}

} // namespace Quillory::Sprigo::UI::Effects
