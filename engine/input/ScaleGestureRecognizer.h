// Pinch to scale: two touches moving apart or together. ScaleMultiplier is the change of their distance
// over the last update (1 when none), quickened or slowed by ZoomSpeed. On a desktop the wheel stands in.
#pragma once

#include "engine/input/TwoTouchGestureRecognizer.h"

namespace engine {

class ScaleGestureRecognizer : public TwoTouchGestureRecognizer {
public:
    float ZoomSpeed = 3.0f;
    float ThresholdUnits = 0.15f;

    float ScaleMultiplier = 1;

protected:
    float Measure(Vector2 a, Vector2 b) const override { return Vector2::Distance(a, b); }
    float Change(float previous, float current) const override;
    bool PastThreshold(float start, float current) const override;
    float EmulatedChange(const TouchFrame& frame) const override { return frame.scaleMultiplier; }
    float NeutralChange() const override { return 1; }
    void Apply(float change) override { ScaleMultiplier = 1 + (change - 1) * ZoomSpeed; }
};

} // namespace engine
