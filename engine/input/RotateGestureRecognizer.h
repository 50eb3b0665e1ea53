// Two-finger rotation: the turn of the line between two touches. RotationRadiansDelta is the turn of the
// last update (counter-clockwise positive, screen y up); it begins past AngleThreshold radians. On a
// desktop a right-button drag stands in.
#pragma once

#include "engine/input/TwoTouchGestureRecognizer.h"

namespace engine {

class RotateGestureRecognizer : public TwoTouchGestureRecognizer {
public:
    float AngleThreshold = 0.05f;

    float RotationRadiansDelta = 0;

protected:
    float Measure(Vector2 a, Vector2 b) const override;
    float Change(float previous, float current) const override;
    bool PastThreshold(float start, float current) const override;
    float EmulatedChange(const TouchFrame& frame) const override { return frame.rotationRadians; }
    float NeutralChange() const override { return 0; }
    void Apply(float change) override { RotationRadiansDelta = change; }
};

} // namespace engine
