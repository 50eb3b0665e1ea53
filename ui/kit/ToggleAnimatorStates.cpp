/*
 * Polls the animator on each update and forwards its bool and trigger to the toggle part,
 * remembering in state_ the bool last seen. Without a part, Update does nothing and leaves the
 * trigger unconsumed.
 */
#include "ui/kit/ToggleAnimatorStates.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Animator.h"
#include "ui/kit/AnimatedToggle.h"
#include "ui/kit/SimpleToggleComponent.h"

namespace Korvane::Common::UI::Components::Inputs {

using Assets::Korvane::Common::UI::Components::Common::AnimatedToggle;

void ToggleAnimatorStates::Awake() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (!animator_) animator_ = &gameObject().AddComponent<engine::Animator>();
    part_ = gameObject().GetComponentInChildren<SimpleToggleComponent>();
}

bool ToggleAnimatorStates::InTransition() const {
    const auto* part = part_.Get();
    return part && part->IsAnimating();
}

void ToggleAnimatorStates::Update() {
    auto* animator = animator_.Get();
    auto* part = part_.Get();
    if (!animator || !part) return;
    const bool on = animator->GetBool(AnimatedToggle::ToggleAnimatorName);
    const float value = on ? 1.0f : 0.0f;
    // The trigger is consumed before state_ is tested, so one raised before the first update is
    // used up there; state_ is still empty then, differs from either bool, and the part jumps.
    if (animator->ConsumeTrigger(AnimatedToggle::ToggledName) && state_.has_value()) {
        part->SetValue(value);
    } else if (state_ != on) {
        part->JumpTo(value);
    }
    state_ = on;
}

} // namespace Korvane::Common::UI::Components::Inputs
