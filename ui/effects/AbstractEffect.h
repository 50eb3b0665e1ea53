// The base of the effects that animate the object they sit on over a set time after a set delay.
// Animate starts a run (a second call during a run only moves its times); the run calls
// AnimationUpdated with the eased progress from 0 to 1 on every step of the shared tick, then
// completes: AnimationUpdated(1), not animating, OnEffectEnd(this). A held run stays at its end until
// Release. Stop ends a run where it is, without the end event. A plain effect changes nothing on its
// object; subclasses move, scale or fade it in AnimationUpdated. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace Quillory::Sprigo::UI::Effects {

class AbstractEffect : public engine::Component {
public:
    static constexpr float ANIMATION_FRAME_RATE = 0.125f;

    // The wait every run yields between its steps: ANIMATION_FRAME_RATE until an effect that needs
    // smoother steps installs a shorter one, for every effect from then on.
    static engine::WaitForSeconds& SharedTick();
    static void InstallSharedTick(double seconds) { SharedTick().seconds = seconds; }

    // EffectEnd(effect): a run completed.
    engine::Event<AbstractEffect&> OnEffectEnd;

    float StartDelay = 0;
    float Duration = 1;
    engine::AnimationCurve Easing = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool Hold = false;
    bool CompleteOnDisable = true;

    bool IsAnimating() const { return isAnimating_; }

    virtual void Animate();
    virtual void Stop();
    virtual void Release() { release_ = true; }
    // Start and end times from now, starting nothing.
    void SetTimings();

protected:
    void OnDisable() override;

    virtual engine::Routine AnimationThread();
    virtual void AnimationStarting();
    virtual void AnimationStarted() {}
    virtual void AnimationUpdated(float progress) { (void)progress; }
    virtual void AnimationComplete();
    virtual void AnimationStopped() { isAnimating_ = false; }
    // The run of a sound effect: after the delay the clip plays on the object's audio source, and the
    // run ends with the end event when the sound stops (without AnimationStarted or AnimationComplete).
    engine::Routine PlayClipThread(std::shared_ptr<engine::AudioClip> clip);

    bool isAnimating_ = false;
    double startTime_ = 0;
    double endTime_ = 0;
    bool release_ = false;
    engine::RoutineHandle running_;
};

} // namespace Quillory::Sprigo::UI::Effects
