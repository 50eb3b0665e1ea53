// A value from 0 (off) to 1 (on) that animates toward each new target over Duration after StartDelay,
// along Easing, and hands the value it reaches to every tintable image and scalable part under it at
// each commit. A new target stops the running animation and starts from the value reached. A toggle
// whose object is inactive takes the new value at once and shows it when it is next active.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "ui/component/UIComponent.h"

#include <vector>

namespace Korvane::Common::UI::Components::Animations {
class TintableImageComponent;
class ToggleScalableComponent;
} // namespace Korvane::Common::UI::Components::Animations

namespace Korvane::Common::UI::Components::Inputs {

class SimpleToggleComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    // OnValueChanged(target): a new target was set.
    engine::Event<float> OnValueChanged;
    std::vector<engine::Ref<Animations::TintableImageComponent>> Tintables;
    std::vector<engine::Ref<Animations::ToggleScalableComponent>> Scalables;
    float StartDelay = 0;
    float Duration = 1;
    engine::AnimationCurve Easing = engine::AnimationCurve::Linear(0, 0, 1, 1);

    float Value() const { return value_; }
    void SetValue(float value);
    bool IsAnimating() const { return isAnimating_; }
    void AnimateTo(float value);
    // Stops any animation and shows the value at once, raising nothing.
    void JumpTo(float value);
    void SetTimings();
    virtual void StopAnimation();
    void DispatchOnValueChanged(float value) { OnValueChanged.Invoke(value); }
    // Takes the tintable images and scalable parts under it again (parts built after it was made).
    void CollectToggleParts();

protected:
    void CollectComponents() override;
    void Start() override;
    void CommitProperties() override;
    virtual void UpdateUI();
    virtual engine::Routine AnimationThread();
    virtual void AnimationStarting();
    virtual void AnimationStarted() {}
    virtual void AnimationUpdated(float progress);
    virtual void AnimationComplete();
    virtual void AnimationStopped() { isAnimating_ = false; }

    float value_ = 0;
    float valueStart = 0, valueEnd = 0, valueDelta = 0;
    double startTime = 0, endTime = 0;

private:
    bool isAnimating_ = false;
    engine::RoutineHandle animationRoutine_;
};

} // namespace Korvane::Common::UI::Components::Inputs
