// Clamping of rotation angles in degrees.
#pragma once

namespace Quillory::Common::Util {

class AngleClampUtils {
public:
    // Unwinds the angle by one turn when it is beyond +-360, then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max) {
        if (angle < -360.0f) angle += 360.0f;
        if (angle > 360.0f) angle -= 360.0f;
        if (angle < min) return min;
        if (angle > max) return max;
        return angle;
    }
};

} // namespace Quillory::Common::Util
