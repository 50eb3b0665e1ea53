#include "engine/input/RotateGestureRecognizer.h"

#include <cmath>
#include <numbers>

namespace engine {

float RotateGestureRecognizer::Measure(Vector2 a, Vector2 b) const {
    return std::atan2(b.y - a.y, b.x - a.x);
}

// The shorter turn from one angle to the other, in -pi..pi.
float RotateGestureRecognizer::Change(float previous, float current) const {
    constexpr float pi = std::numbers::pi_v<float>;
    float turn = std::remainder(current - previous, 2 * pi);
    if (turn <= -pi) turn += 2 * pi;
    return turn;
}

bool RotateGestureRecognizer::PastThreshold(float start, float current) const {
    return std::fabs(Change(start, current)) >= AngleThreshold;
}

} // namespace engine
