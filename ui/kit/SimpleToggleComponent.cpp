/*
 * Runs a value toward its target in a routine and passes it to the parts at each commit. SetValue
 * stops the old run and starts the next through AnimateTo; every step goes through
 * AnimationUpdated, which stores the value and asks for the commit.
 */
#include "ui/kit/SimpleToggleComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/animations/TintableImageComponent.h"
#include "ui/animations/ToggleScalableComponent.h"
#include "ui/effects/Interpolation.h"

namespace Korvane::Common::UI::Components::Inputs {

namespace {

template <class Part> std::vector<engine::Ref<Part>> PartsUnder(const engine::GameObject& object) {
    std::vector<engine::Ref<Part>> parts;
    for (Part* part : object.GetComponentsInChildren<Part>())
        parts.emplace_back(part);
    return parts;
}

} // namespace

void SimpleToggleComponent::CollectComponents() {
    UIComponent::CollectComponents();
    CollectToggleParts();
}

void SimpleToggleComponent::Start() {
    UIComponent::Start();
    CollectToggleParts();
}

void SimpleToggleComponent::CollectToggleParts() {
    Tintables = PartsUnder<Animations::TintableImageComponent>(gameObject());
    Scalables = PartsUnder<Animations::ToggleScalableComponent>(gameObject());
}

void SimpleToggleComponent::SetValue(float value) {
    // The comparison is with the value reached, not the target. No event is raised, and a run
    // still going has a delta of 0, so it stays at this value.
    if (value == value_) {
        valueStart = valueEnd = value;
        valueDelta = 0;
        AnimationUpdated(1);
        return;
    }
    // Needed before AnimateTo, which ignores a new target while an animation is running.
    StopAnimation();
    AnimateTo(value);
    // Listeners should use the argument, as Value() may still be on its way to the target.
    OnValueChanged.Invoke(value);
}

void SimpleToggleComponent::AnimateTo(float value) {
    if (!gameObject().activeInHierarchy()) {
        // Nothing can animate on an inactive object: the value is kept and shown once it is active.
        valueStart = valueEnd = value;
        valueDelta = 0;
        AnimationUpdated(1);
        return;
    }
    if (isAnimating_) return;
    valueStart = value_;
    valueEnd = value;
    valueDelta = value - value_;
    SetTimings();
    AnimationStarting();
    animationRoutine_ = StartRoutine(AnimationThread());
}

void SimpleToggleComponent::JumpTo(float value) {
    StopAnimation();
    valueStart = valueEnd = value;
    valueDelta = 0;
    AnimationUpdated(1);
}

void SimpleToggleComponent::SetTimings() {
    // The delay is part of the start: at time 10 with a delay of 0.5 and a duration of 1, the run
    // lasts from 10.5 to 11.5.
    startTime = engine::Time::timeAsDouble() + StartDelay;
    endTime = startTime + Duration;
}

void SimpleToggleComponent::StopAnimation() {
    if (animationRoutine_.IsRunning()) StopRoutine(animationRoutine_);
    animationRoutine_ = {};
    // Called even when no routine was running, so the animating flag is cleared in either case.
    AnimationStopped();
}

void SimpleToggleComponent::AnimationStarting() {
    isAnimating_ = true;
    AnimationUpdated(0);
}

engine::Routine SimpleToggleComponent::AnimationThread() {
    if (StartDelay > 0) {
        AnimationUpdated(0);
        co_await engine::WaitForSeconds(StartDelay);
    }
    AnimationStarted();
    while (engine::Time::timeAsDouble() < endTime) {
        AnimationUpdated(Easing.Evaluate(Quillory::Sprigo::UI::Effects::RunProgress(engine::Time::timeAsDouble(),
                                                                                  startTime, Duration)));
        co_await engine::EndOfFrame{};
    }
    // The loop's last step falls before endTime, so the exact target is set here; with a Duration
    // of 0 the loop is skipped.
    AnimationComplete();
}

void SimpleToggleComponent::AnimationUpdated(float progress) {
    // From 0.25 to 1 the delta is 0.75, so progress 0.5 gives 0.625.
    value_ = valueStart + valueDelta * progress;
    Invalidate();
}

void SimpleToggleComponent::AnimationComplete() {
    AnimationUpdated(1);
    isAnimating_ = false;
}

void SimpleToggleComponent::UpdateUI() {
    for (auto& tintable : Tintables)
        if (auto* each = tintable.Get()) each->SetValue(value_);
    for (auto& scalable : Scalables)
        if (auto* each = scalable.Get()) each->SetValue(value_);
}

void SimpleToggleComponent::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

} // namespace Korvane::Common::UI::Components::Inputs
