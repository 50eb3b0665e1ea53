// Pans: at least MinimumNumberOfTouchesToTrack touches whose focus moves ThresholdUnits from where it
// started; then Executing with the focus movement of every frame (deltaX, deltaY) until the touches lift.
#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

class PanGestureRecognizer : public GestureRecognizer {
public:
    PanGestureRecognizer() {
        minimumNumberOfTouchesToTrack = 1;
        maximumNumberOfTouchesToTrack = 2;
    }

    float ThresholdUnits = 0.05f;

protected:
    void Process(const TouchFrame& frame, double now) override;
};

} // namespace engine
