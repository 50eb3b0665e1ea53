/*
 * Passes the real pointer through and remembers it until the out-of-world state is entered; from
 * then on the reads of mousePosition themselves decide when that state ends, which is why they
 * change mutable fields.
 */
#include "shell/helpers/OverrideBaseInput.h"

#include "engine/core/Time.h"

namespace Korvane {

OverrideBaseInput::OverrideBaseInput(PointerSource pointer, FrameSource frame)
    : pointer_(pointer ? std::move(pointer) : PointerSource([] { return engine::Input::mousePosition(); }))
    , frame_(frame ? std::move(frame) : FrameSource([] { return engine::Time::frameCount(); })) {}

void OverrideBaseInput::SetIsOutOfTheWorld(bool) {
    isOutOfTheWorld_ = true;
    exitTimeFrame_ = frame_();
}

engine::Vector2 OverrideBaseInput::mousePosition() const {
    const engine::Vector2 p = pointer_();
    if (!isOutOfTheWorld_) {
        oldMousePosition_ = p;
        return p;
    }
    const float dx = p.x - oldMousePosition_.x, dy = p.y - oldMousePosition_.y;
    // Squared distance: moves shorter than about 0.00001 count as standing still, however many
    // frames have passed.
    if (dx * dx + dy * dy < 1e-10f) return {-1, -1};
    // Left at frame 10, a move read at frame 12 stays hidden and becomes the new reference; one
    // read at frame 13 ends the state.
    if (frame_() - exitTimeFrame_ >= 3) {
        isOutOfTheWorld_ = false;
        return p;
    }
    oldMousePosition_ = p;
    return {-1, -1};
}

} // namespace Korvane
