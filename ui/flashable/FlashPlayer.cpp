/*
 * Works out progress from the time left until the end of the run, so late steps skip ahead instead
 * of stretching it.
 */
#include "ui/flashable/FlashPlayer.h"

#include <algorithm>

namespace Korvane::Common::UI::Components::Animations {

float FlashPlayer::Start(bool active, double now) {
    if (!active) return 1.0f;
    // Counted only while active, so an inactive flash doesn't use up the first one.
    bool first = flashes_++ == 0;
    if (first || Duration <= 0) {
        running_ = false;
        return 1.0f;
    }
    running_ = true;
    end_ = now + Duration;
    nextStep_ = now + ANIMATION_FRAME_RATE;
    return 0.0f;
}

std::optional<float> FlashPlayer::Step(double now) {
    if (!running_ || now < nextStep_) return std::nullopt;
    if (now > end_) {
        running_ = false;
        return 1.0f;
    }
    // With 0.11 s of 0.33 s left, progress is about 0.67.
    double remaining = (end_ - now) / Duration;
    nextStep_ = now + ANIMATION_FRAME_RATE;
    return remaining < 0 ? 1.0f : static_cast<float>(1.0 - std::min(remaining, 1.0));
}

} // namespace Korvane::Common::UI::Components::Animations
