/*
 * Starts the matching move only when the flag changes, so setting false first does nothing.
 */
#include "ui/effects/arrows/AnimateCar.h"

#include "engine/core/GameObject.h"
#include "ui/effects/MoveIn.h"
#include "ui/effects/MoveOut.h"

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {

void AnimateCar::CollectComponents() {
    moveIn_ = gameObject().GetComponent<MoveIn>();
    moveOut_ = gameObject().GetComponent<MoveOut>();
}

void AnimateCar::SetAnimateOut(bool value) {
    if (value == animateOut_) return;
    if (value) {
        if (auto* out = moveOut_.Get()) out->Animate();
    } else if (auto* in = moveIn_.Get()) {
        in->Animate();
    }
    // Kept even when the effect is missing, so repeating the value does not try again.
    animateOut_ = value;
}

} // namespace Quillory::Sprigo::UI::Effects::ArrowEffects
