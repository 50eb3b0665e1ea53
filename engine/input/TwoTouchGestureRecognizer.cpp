/*
 * Runs a two-finger gesture from Began through Executing to Ended, handing each update's change to
 * the subclass through Apply. Emulated input is tried first; otherwise the first frame with two
 * touches only sets a baseline, and later frames are compared with it.
 */
#include "engine/input/TwoTouchGestureRecognizer.h"

namespace engine {

void TwoTouchGestureRecognizer::ResetGesture() {
    measuring_ = false;
    emulating_ = false;
    Apply(NeutralChange());
}

bool TwoTouchGestureRecognizer::Emulate(const TouchFrame& frame) {
    const float change = EmulatedChange(frame);
    const bool active = change != NeutralChange() && touchesDown() == 0 && emulationAllowed();
    if (active) {
        SetFocus(frame.pointer);
        Apply(change);
        emulating_ = true;
        SetState(executing() ? GestureRecognizerState::Executing : GestureRecognizerState::Began);
        return true;
    }
    if (!emulating_) return false;
    emulating_ = false;
    Apply(NeutralChange());
    if (executing()) SetState(GestureRecognizerState::Ended);
    return true;
}

void TwoTouchGestureRecognizer::Process(const TouchFrame& frame, double) {
    if (Emulate(frame)) return;
    const auto& touches = currentTrackedTouches();
    if (touchesDown() < 2 || touches.size() < 2) {
        measuring_ = false;
        if (executing()) {
            Apply(NeutralChange());
            SetState(GestureRecognizerState::Ended);
        }
        return;
    }
    const float measure = Measure(touches[0].position, touches[1].position);
    // A changed set of touches gets a new baseline, so the jump between the old and new fingers is
    // not reported as a change.
    if (!measuring_ || touchSetChanged()) {
        start_ = previous_ = measure;
        measuring_ = true;
        return;
    }
    if (!executing()) {
        if (!PastThreshold(start_, measure)) return;
        // The first change spans everything since start_, including the movement spent reaching
        // the threshold.
        Apply(Change(start_, measure));
        previous_ = measure;
        // If Began is refused, the change is withdrawn and start_ stays, so the next update can
        // try again.
        if (!SetState(GestureRecognizerState::Began)) Apply(NeutralChange());
        return;
    }
    Apply(Change(previous_, measure));
    previous_ = measure;
    SetState(GestureRecognizerState::Executing);
}

} // namespace engine
