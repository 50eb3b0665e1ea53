// Swipes: touches that travel at least MinimumDistanceUnits at MinimumSpeedUnits or faster along one
// axis, where the dominant axis must exceed the other by DirectionThreshold times. Recognised when the
// touches lift: Ended with EndDirection, or Failed.
#pragma once

#include "engine/input/GestureRecognizer.h"

namespace engine {

enum class SwipeGestureRecognizerDirection { Left, Right, Down, Up, Any };

class SwipeGestureRecognizer : public GestureRecognizer {
public:
    SwipeGestureRecognizer() { maximumNumberOfTouchesToTrack = 1; }

    SwipeGestureRecognizerDirection Direction = SwipeGestureRecognizerDirection::Any;
    float DirectionThreshold = 1.5f;
    float MinimumDistanceUnits = 0.5f;
    float MinimumSpeedUnits = 2.0f;

    // Where the last recognised swipe went (screen y grows upwards).
    SwipeGestureRecognizerDirection EndDirection = SwipeGestureRecognizerDirection::Any;

protected:
    void Process(const TouchFrame& frame, double now) override;
};

} // namespace engine
