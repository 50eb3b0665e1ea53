/*
 * Turns the movement of the focus into a pan, reporting only frames with movement once it has
 * begun.
 */
#include "engine/input/PanGestureRecognizer.h"

#include <cmath>

namespace engine {

void PanGestureRecognizer::Process(const TouchFrame&, double) {
    const int down = touchesDown();
    if (executing()) {
        if (down < minimumNumberOfTouchesToTrack) {
            SetState(GestureRecognizerState::Ended);
        } else if (deltaX() != 0 || deltaY() != 0) {
            SetState(GestureRecognizerState::Executing);
        }
        return;
    }
    if (down < minimumNumberOfTouchesToTrack) return;
    // At 96 dpi the default threshold is 4.8 pixels, so a move of (3, 4), length 5, starts the
    // pan. A refused start is tried again next frame.
    if (std::hypot(distanceX(), distanceY()) >= UnitsToPixels(ThresholdUnits))
        SetState(GestureRecognizerState::Began);
}

} // namespace engine
