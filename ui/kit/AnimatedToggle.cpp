/*
 * Passes the toggle's state to the animator through a listener that lives from Awake to OnDestroy.
 */
#include "ui/kit/AnimatedToggle.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Animator.h"

namespace Assets::Korvane::Common::UI::Components::Common {

void AnimatedToggle::Awake() {
    Toggle::Awake();
    onValueChanged.AddListener(this, &AnimatedToggle::OnToggled);
}

void AnimatedToggle::OnDestroy() {
    Toggle::OnDestroy();
    onValueChanged.RemoveListener(this, &AnimatedToggle::OnToggled);
}

void AnimatedToggle::OnEnable() {
    Toggle::OnEnable();
    // Only the bool is set here, so enabling does not count as a change.
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool(ToggleAnimatorName, isOn());
}

void AnimatedToggle::OnToggled(bool on) {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetBool(ToggleAnimatorName, on);
    // The bool already holds the new state when the trigger is set.
    animator->SetTrigger(ToggledName);
}

} // namespace Assets::Korvane::Common::UI::Components::Common
