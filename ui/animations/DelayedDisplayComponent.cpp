/*
 * Advances the eased value by one step and answers it, with NaN standing for a failed step.
 */
#include "ui/animations/DelayedDisplayComponent.h"

#include <cmath>
#include <exception>
#include <limits>

namespace Korvane::Common::UI::Components::Animations {

float DelayedDisplayComponent::Interpolate() {
    // Both comparisons are false for a NaN Interpolation, so it answers the target too.
    if (!InterpolateData || !(Interpolation > 0 && Interpolation < 1)) return lerpValue_.TargetValue();
    try {
        lerpValue_.Interpolate(Interpolation);
        return lerpValue_.Value();
    } catch (const std::exception&) {
        return std::numeric_limits<float>::quiet_NaN();
    }
}

} // namespace Korvane::Common::UI::Components::Animations
