// Touches from SDL events, for a window: fingers as they are, and on a desktop the mouse standing in
// for them (left drag: one finger; wheel: scale; right drag: rotate). Whoever pumps the window's
// events hands each one to HandleEvent. Main thread only.
#pragma once

#include "engine/input/TouchSource.h"

union SDL_Event;

namespace engine {

class SdlTouchSource : public DrivenTouchSource {
public:
    // The id the mouse's left button uses as a finger.
    static constexpr int MouseFingerId = -1;
    // Scale per wheel step, and rotation per pixel of right-button drag.
    static constexpr float WheelStepScale = 1.1f;
    static constexpr float RadiansPerPixel = 0.01f;

    void HandleEvent(const SDL_Event& event);
};

} // namespace engine
