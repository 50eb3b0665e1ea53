// The timing of a flash, apart from what it paints: the first flash while active, and every flash
// while inactive, shows the end colours at once; later flashes run from progress 0 to 1 over
// Duration in steps of 1/15 s, and a new flash restarts the run. Driven by the caller's clock.
#pragma once

#include "ui/flashable/GradientAnimation.h"

#include <optional>
#include <string>

namespace Korvane::Common::UI::Components::Animations {

class FlashPlayer {
public:
    static constexpr float ANIMATION_FRAME_RATE = 1.0f / 15.0f;

    float Duration = 0.33f;

    // A new flash at `now` (seconds). Answers the progress to paint at once: 1 for a flash without
    // animation, 0 for the first step of an animated one.
    float Start(bool active, double now);
    // The progress to paint at `now` when a step is due, else none; the last step is 1.
    std::optional<float> Step(double now);
    // Disabling stops the run; the colours stay at the last step.
    void Stop() { running_ = false; }

    bool Running() const { return running_; }
    int Flashes() const { return flashes_; }

private:
    int flashes_ = 0;
    bool running_ = false;
    double end_ = 0;
    double nextStep_ = 0;
};

} // namespace Korvane::Common::UI::Components::Animations
