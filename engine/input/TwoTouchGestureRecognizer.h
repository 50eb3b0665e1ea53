// Base of the two-finger gestures (scale, rotate): follows one quantity measured between two touches,
// begins once it has changed enough from where the touches started, then reports the change of every
// update until a finger lifts. The desktop stand-ins (wheel, right drag) drive it without touches.
#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

class TwoTouchGestureRecognizer : public GestureRecognizer {
protected:
    TwoTouchGestureRecognizer() {
        minimumNumberOfTouchesToTrack = 2;
        maximumNumberOfTouchesToTrack = 2;
    }

    // The quantity followed between the two touches.
    virtual float Measure(Vector2 a, Vector2 b) const = 0;
    // The change from one measure to the next, as the gesture reports it.
    virtual float Change(float previous, float current) const = 0;
    virtual bool PastThreshold(float start, float current) const = 0;
    // The stand-in's change this frame, or the neutral change.
    virtual float EmulatedChange(const TouchFrame& frame) const = 0;
    virtual float NeutralChange() const = 0;
    // Stores one update's change.
    virtual void Apply(float change) = 0;

    void Process(const TouchFrame& frame, double now) override;
    void ResetGesture() override;

private:
    bool Emulate(const TouchFrame& frame);
    bool measuring_ = false;
    bool emulating_ = false;
    float start_ = 0;
    float previous_ = 0;
};

} // namespace engine
