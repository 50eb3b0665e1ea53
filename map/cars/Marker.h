// A scaled part of a car marker (a ring, the label): it wants ValueOn when on and ValueOff when off,
// widened or narrowed by BattlingVariation while some driver is selected, and eases its uniform scale
// there over Duration after StartDelay. The animation steps in the each-frame hook; a new target stops
// the running one and starts from the current scale.
#pragma once

#include "engine/tween/AnimationCurve.h"
#include "framework/Framework.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class Marker : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    bool IsOn = false;
    float Value = 0;
    bool IsBattling = false;
    float StartDelay = 0;
    float Duration = 1;
    engine::AnimationCurve Easing = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float ValueOn = 25;
    float ValueOff = 35;
    float BattlingVariation = 10;

    void SetIsOn(bool value);
    void SetIsBattling(bool value);
    // Eases to `target`; the same value re-applies the scale at once.
    void SetValue(float target);
    bool IsAnimating() const { return isAnimating_; }
    void SetTimings();

protected:
    void CommitProperties() override;
    void Update() override;
    virtual void UpdateUI();
    virtual void StopAnimation();
    virtual void AnimationStarting();
    virtual void AnimationStarted() {}
    virtual void AnimationUpdated(float progress);
    virtual void AnimationComplete();
    virtual void AnimationStopped() {}
    // Where the scale goes (the marker's own object here).
    virtual void ApplyScale(float value);

    float valueStart = 0, valueEnd = 0, valueDelta = 0;
    float startTime = 0, endTime = 0;

private:
    void AnimateTo(float target);
    bool isAnimating_ = false;
    bool started_ = false;
};

class MarkerInner : public Marker {
    VELLOCH_CONFIGURE(Marker)
};

// The outer ring: while battling and off it shrinks to OuterOpacity.
class MarkerOuter : public Marker {
    VELLOCH_CONFIGURE(Marker)

public:
    int OuterOpacity = 0;

protected:
    void UpdateUI() override;
};

} // namespace Korvane
