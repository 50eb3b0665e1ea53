/*
 * Eases one scale value towards a target that depends on the on and battling flags. The setters
 * only record a flag and call Invalidate; CommitProperties picks the target through UpdateUI, and
 * SetValue either re-applies the scale or restarts the animation from the current Value. Update
 * then steps it through AnimationUpdated, which writes Value and the scale together.
 */
#include "map/cars/Marker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Transform.h"

#include <algorithm>

namespace Korvane {

void Marker::SetIsOn(bool value) {
    if (IsOn == value) return;
    IsOn = value;
    Invalidate();
}

void Marker::SetIsBattling(bool value) {
    if (IsBattling == value) return;
    IsBattling = value;
    Invalidate();
}

void Marker::CommitProperties() {
    UpdateUI();
    UIComponent::CommitProperties();
}

// With the defaults, on gives 25 and off 35; while battling, the variation of 10 turns these into
// 35 and 25.
void Marker::UpdateUI() {
    const float variation = IsBattling ? BattlingVariation : 0.0f;
    SetValue(IsOn ? ValueOn + variation : ValueOff - variation);
}

void MarkerOuter::UpdateUI() {
    if (IsOn || !IsBattling) return Marker::UpdateUI();
    SetValue(static_cast<float>(OuterOpacity));
}

void Marker::SetValue(float target) {
    if (target == Value) {
        valueStart = valueEnd = Value;
        valueDelta = 0;
        AnimationUpdated(1);
        return;
    }
    StopAnimation();
    AnimateTo(target);
}

void Marker::SetTimings() {
    startTime = engine::Time::time() + StartDelay;
    endTime = startTime + Duration;
}

void Marker::AnimateTo(float target) {
    // An inactive object starts no animation, and its Value stays as it was.
    if (!gameObject().activeInHierarchy() || isAnimating_) return;
    valueStart = Value;
    valueEnd = target;
    valueDelta = valueEnd - valueStart;
    SetTimings();
    AnimationStarting();
}

void Marker::AnimationStarting() {
    isAnimating_ = true;
    started_ = false;
    AnimationUpdated(0);
}

void Marker::Update() {
    UIComponent::Update();
    if (!isAnimating_) return;
    const float now = engine::Time::time();
    if (now < startTime) return;
    if (!started_) {
        started_ = true;
        AnimationStarted();
    }
    // Tested before the division, so a Duration of 0 completes here instead of dividing by zero.
    if (now >= endTime) return AnimationComplete();
    AnimationUpdated(Easing.Evaluate(std::clamp((now - startTime) / Duration, 0.0f, 1.0f)));
}

void Marker::AnimationUpdated(float progress) {
    Value = valueStart + valueDelta * progress;
    ApplyScale(Value);
}

void Marker::AnimationComplete() {
    // Applies the full delta without asking Easing, so the end does not depend on the curve's last
    // value.
    AnimationUpdated(1);
    isAnimating_ = false;
}

void Marker::StopAnimation() {
    if (!isAnimating_) return;
    isAnimating_ = false;
    AnimationStopped();
}

void Marker::ApplyScale(float value) { engine::Transform::Of(gameObject()).SetLocalScale(engine::Vector3(value, value, value)); }

} // namespace Korvane
