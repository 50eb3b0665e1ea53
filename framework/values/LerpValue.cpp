/*
 * Eases a shown number towards a target, with a separate event for each of the two. Both start as
 * NaN, so the first SetValue snaps them together and later ones leave the movement to Interpolate.
 */
#include "framework/values/LerpValue.h"

#include <algorithm>
#include <cmath>

namespace Quillory::Common::Model {

LerpValue& LerpValue::SetInterpolation(float value) {
    Change(_interpolation, value);
    return *this;
}

float LerpValue::Value() const {
    return std::isnan(_currentValue) ? _targetValue : _currentValue;
}

LerpValue& LerpValue::SetValue(float value) {
    // Tested before SetTargetValue, which overwrites the NaN target being looked for.
    bool nothingShown = std::isnan(_currentValue) || std::isnan(_targetValue);
    SetTargetValue(value);
    if (nothingShown) SetCurrentValue(value);
    return *this;
}

void LerpValue::SetTargetValue(float value) {
    if (value == _targetValue) return; // plain float equality: NaN is always news here
    _targetValue = value;
    OnTargetValueChanged.Invoke(value);
}

void LerpValue::SetCurrentValue(float value) {
    if (value == _currentValue) return; // plain float equality: NaN is always news here
    _currentValue = value;
    OnCurrentValueChanged.Invoke(value);
}

LerpValue& LerpValue::Interpolate(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // From 10 towards 20 with t = 0.25 this gives 12.5; a NaN on either side makes the result NaN.
    SetCurrentValue(_currentValue + t * (_targetValue - _currentValue));
    return *this;
}

} // namespace Quillory::Common::Model
