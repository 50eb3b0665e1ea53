/*
 * Judges a swipe once, after the tracked touch has lifted, from its total displacement and the
 * time since it started.
 */
#include "engine/input/SwipeGestureRecognizer.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

std::optional<SwipeGestureRecognizerDirection> DirectionOf(float dx, float dy, float threshold) {
    // With a threshold of 1.5, (30, -10) is Right because 30 > 15, while (30, 25) passes neither
    // test and has no direction.
    if (std::fabs(dx) > std::fabs(dy) * threshold)
        return dx < 0 ? SwipeGestureRecognizerDirection::Left : SwipeGestureRecognizerDirection::Right;
    if (std::fabs(dy) > std::fabs(dx) * threshold)
        return dy < 0 ? SwipeGestureRecognizerDirection::Down : SwipeGestureRecognizerDirection::Up;
    return std::nullopt;
}

} // namespace

void SwipeGestureRecognizer::Process(const TouchFrame&, double now) {
    const auto& touches = currentTrackedTouches();
    if (touches.empty() || touchesDown() > 0) return;
    const float dx = distanceX();
    const float dy = distanceY();
    const float distance = PixelsToUnits(std::hypot(dx, dy));
    const double seconds = now - startTime();
    // With no elapsed time there is nothing to divide by, so the swipe is rated as if it had taken
    // one millisecond.
    const float speed = seconds > 0 ? distance / static_cast<float>(seconds) : distance * 1000;
    // A factor below 1 could let both axes pass, and the horizontal test would then win by order
    // alone.
    const auto direction = DirectionOf(dx, dy, DirectionThreshold < 1 ? 1.0f : DirectionThreshold);
    const bool wanted =
        direction && (Direction == SwipeGestureRecognizerDirection::Any || Direction == *direction);
    if (wanted && distance >= MinimumDistanceUnits && speed >= MinimumSpeedUnits &&
        touches.front().phase == TouchPhase::Ended) {
        EndDirection = *direction;
        SetState(GestureRecognizerState::Ended);
    } else {
        SetState(GestureRecognizerState::Failed);
    }
}

} // namespace engine
