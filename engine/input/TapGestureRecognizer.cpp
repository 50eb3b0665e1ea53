/*
 * Counts quick, nearly still taps across updates: a press sets pressed_, its lift adds to taps_,
 * and ResetGesture or Fail drops the partial count.
 */
#include "engine/input/TapGestureRecognizer.h"

namespace engine {

void TapGestureRecognizer::ResetGesture() {
    taps_ = 0;
    pressed_ = false;
}

void TapGestureRecognizer::Fail() {
    // Read before ResetGesture clears both fields; with no tap or press under way, the state is
    // left as it is.
    const bool counting = taps_ > 0 || pressed_;
    ResetGesture();
    if (touchesDown() > 0) IgnoreUntilLifted();
    if (counting) SetState(GestureRecognizerState::Failed);
}

void TapGestureRecognizer::Process(const TouchFrame&, double now) {
    const auto& touches = currentTrackedTouches();
    if (touches.empty()) {
        if (taps_ > 0 && now - lastLift_ > ThresholdSeconds) Fail();
        return;
    }
    if (touches.size() > 1) return Fail();
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        // A press that comes too late starts a new count instead of failing.
        if (taps_ > 0 && now - lastLift_ > ThresholdSeconds) ResetGesture();
        pressed_ = true;
        return;
    }
    // The rest of a touch whose press was dropped by a reset is skipped here.
    if (!pressed_) return;
    const Vector2 moved(distanceX(), distanceY());
    if (moved.magnitude() > UnitsToPixels(ThresholdUnits) || now - startTime() > ThresholdSeconds ||
        touch.phase == TouchPhase::Canceled)
        return Fail();
    if (touch.phase != TouchPhase::Ended) return;
    pressed_ = false;
    lastLift_ = now;
    if (++taps_ < NumberOfTapsRequired) return;
    taps_ = 0;
    SetState(GestureRecognizerState::Ended);
}

} // namespace engine
