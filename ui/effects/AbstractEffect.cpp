/*
 * Runs an effect from start to end: Animate sets the times and starts AnimationThread, which waits
 * out the delay, feeds eased progress to AnimationUpdated until endTime_, holds if asked and
 * finishes through AnimationComplete. isAnimating_ is set before the delay, so a second Animate
 * starts no second routine and only moves the times the loop reads.
 */
#include "ui/effects/AbstractEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "ui/effects/Interpolation.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Effects {

engine::WaitForSeconds& AbstractEffect::SharedTick() {
    static engine::WaitForSeconds tick(ANIMATION_FRAME_RATE);
    return tick;
}

void AbstractEffect::SetTimings() {
    startTime_ = engine::Time::timeAsDouble() + StartDelay;
    endTime_ = startTime_ + Duration;
}

void AbstractEffect::Animate() {
    const bool active = gameObject().activeInHierarchy();
    if (!active) engine::Log::Error("[{0}] Animate() called on an inactive game object.", ToString());
    // Clears a Release left from an earlier run; otherwise a held run would not hold.
    release_ = false;
    SetTimings();
    if (!active || isAnimating_) return;
    AnimationStarting();
    running_ = StartRoutine(AnimationThread());
}

void AbstractEffect::Stop() {
    if (running_.IsRunning()) StopRoutine(running_);
    running_ = {};
    AnimationStopped();
    Release();
}

void AbstractEffect::OnDisable() {
    // The engine ends the run's routine with the component: the target shows its end state at once, and
    // the run is over (no end event), so the next Animate starts a new one.
    if (isAnimating_ && CompleteOnDisable) AnimationUpdated(1);
    isAnimating_ = false;
}

void AbstractEffect::AnimationStarting() {
    isAnimating_ = true;
    AnimationUpdated(0);
}

engine::Routine AbstractEffect::AnimationThread() {
    if (StartDelay > 0) {
        AnimationUpdated(0);
        co_await engine::WaitForSeconds(StartDelay);
    }
    AnimationStarted();
    while (engine::Time::timeAsDouble() < endTime_) {
        AnimationUpdated(Easing.Evaluate(RunProgress(engine::Time::timeAsDouble(), startTime_, Duration)));
        co_await SharedTick();
    }
    while (Hold && !release_) {
        AnimationUpdated(1);
        co_await engine::EndOfFrame{};
    }
    AnimationComplete();
}

void AbstractEffect::AnimationComplete() {
    // Steps are a tick apart, so the loop can end short of full progress; the end state is set
    // here.
    AnimationUpdated(1);
    // Cleared before the event, so that a handler calling Animate gets a new run.
    isAnimating_ = false;
    OnEffectEnd.Invoke(*this);
}

} // namespace Quillory::Sprigo::UI::Effects
