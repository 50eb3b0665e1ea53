// Taps: a touch that lifts quickly near where it went down, repeated NumberOfTapsRequired times with at
// most ThresholdSeconds between one tap's lift and the next one's press. Ends once the taps are
// complete, at the last tap's position; fails when a touch moves too far, stays down too long, a second
// finger joins, or the next tap comes too late.
#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

class TapGestureRecognizer : public GestureRecognizer {
public:
    TapGestureRecognizer() { maximumNumberOfTouchesToTrack = 2; }

    int NumberOfTapsRequired = 1;
    float ThresholdSeconds = 0.35f;
    float ThresholdUnits = 0.3f;

    int tapCount() const { return taps_; }

protected:
    void Process(const TouchFrame& frame, double now) override;
    void ResetGesture() override;

private:
    void Fail();
    int taps_ = 0;
    double lastLift_ = 0;
    bool pressed_ = false;
};

} // namespace engine
