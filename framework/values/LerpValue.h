// A number shown eased: a target set at once when new data arrives and a current value that the
// owner moves towards it with Interpolate (it has no clock of its own). NaN means "no value yet";
// every comparison here is plain float comparison, so NaN differs from everything.
#pragma once

#include "engine/core/Event.h"

#include <limits>
#include <memory>

namespace Quillory::Common::Model {

class LerpValue {
public:
    // CurrentValueChanged(currentValue) and TargetValueChanged(targetValue).
    engine::Event<float> OnCurrentValueChanged;
    engine::Event<float> OnTargetValueChanged;

    static std::shared_ptr<LerpValue> InstanceOf() { return std::make_shared<LerpValue>(); }

    // The owner's step factor; Interpolate does not read it.
    float Interpolation() const { return _interpolation; }
    LerpValue& SetInterpolation(float value);

    // The current value, or the target while the current value is NaN.
    float Value() const;
    // Snaps target and current while either is NaN; afterwards moves only the target.
    LerpValue& SetValue(float value);

    float CurrentValue() const { return _currentValue; }
    float TargetValue() const { return _targetValue; }
    void SetTargetValue(float value);

    // current += clamp(t, 0, 1) * (target - current), raising the current event when it moved.
    LerpValue& Interpolate(float t);

private:
    void SetCurrentValue(float value);

    float _interpolation = 0.5f;
    float _currentValue = std::numeric_limits<float>::quiet_NaN();
    float _targetValue = std::numeric_limits<float>::quiet_NaN();
};

} // namespace Quillory::Common::Model
