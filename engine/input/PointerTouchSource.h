// Touches from the pointer the window reports through Input, for a desktop: the primary button held is
// one finger, the wheel scales and a secondary-button drag rotates (about the pointer). The gesture
// host's default source.
#pragma once

#include "engine/input/TouchSource.h"

namespace engine {

class PointerTouchSource : public DrivenTouchSource {
public:
    static constexpr int PointerFingerId = -1;
    static constexpr float WheelStepScale = 1.1f;
    static constexpr float RadiansPerPixel = 0.01f;

    void Poll(TouchFrame& frame) override;

private:
    Vector2 last_;
};

} // namespace engine
