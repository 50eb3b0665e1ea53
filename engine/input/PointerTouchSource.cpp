/*
 * Compares the pointer state in Input with the previous poll and turns the differences into
 * finger, rotate and scale calls, made before the base class polls.
 */
#include "engine/input/PointerTouchSource.h"

#include "engine/input/Input.h"

#include <cmath>

namespace engine {

void PointerTouchSource::Poll(TouchFrame& frame) {
    const Vector2 pointer = Input::mousePosition();
    const bool down = Input::GetMouseButton(0);
    if (down && !IsDown(PointerFingerId)) {
        Down(PointerFingerId, pointer);
    } else if (down && pointer != last_) {
        Move(PointerFingerId, pointer);
    } else if (!down && IsDown(PointerFingerId)) {
        Up(PointerFingerId);
    }
    // The frame of the press is left out, since its movement may predate the press. Afterwards 10
    // pixels to the right turn by 0.1 radians.
    if (Input::GetMouseButton(1) && !Input::GetMouseButtonDown(1) && pointer.x != last_.x)
        Rotate((pointer.x - last_.x) * RadiansPerPixel, pointer);
    // Steps multiply: 2 give 1.21, and -1 gives about 0.91.
    if (const float wheel = Input::mouseScrollDelta().y; wheel != 0)
        Scale(std::pow(WheelStepScale, wheel), pointer);
    last_ = pointer;
    DrivenTouchSource::Poll(frame);
}

} // namespace engine
