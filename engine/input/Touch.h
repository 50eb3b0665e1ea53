// Touch points as the gesture recognisers see them: a finger's id, its screen position in pixels
// (origin bottom-left, like every screen position in the engine) and what it did this frame.
#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;

    bool finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Everything a touch source reports for one frame.
struct TouchFrame {
    // Every touch down this frame, and those lifted this frame (Ended or Canceled, reported once).
    std::vector<Touch> touches;
    // Desktop stand-ins for two-finger gestures at the pointer: the wheel scales, a right-button drag
    // rotates. 1 and 0 when nothing happened.
    float scaleMultiplier = 1;
    float rotationRadians = 0;
    Vector2 pointer;

    bool emulating() const { return scaleMultiplier != 1 || rotationRadians != 0; }
};

} // namespace engine
