/*
 * Measures a pinch in two ways: as a ratio for the change, and in pixels for the threshold.
 */
#include "engine/input/ScaleGestureRecognizer.h"

#include <cmath>

namespace engine {

float ScaleGestureRecognizer::Change(float previous, float current) const {
    // A distance of zero has no ratio and counts as no change. From 100 to 110 pixels gives 1.1.
    return previous > 0 ? current / previous : 1.0f;
}

bool ScaleGestureRecognizer::PastThreshold(float start, float current) const {
    return std::fabs(current - start) >= UnitsToPixels(ThresholdUnits);
}

} // namespace engine
