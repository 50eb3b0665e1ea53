// The colours of one flash: a gradient over 0..1 read through a curve. Evaluation quantises the time
// down to tenths and caches the eleven colours, so a grid of flashing cells evaluates each asset's
// gradient at most eleven times in a run.
#pragma once

#include "engine/core/Color.h"

#include <array>
#include <boost/describe/enum.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Common::UI::Components::Animations {

enum class FlashMode : int32_t { PlayOnce = 0, Loop = 1, PingPong = 2 };
BOOST_DESCRIBE_ENUM(FlashMode, PlayOnce, Loop, PingPong)

// Colour keys blended linearly; before the first key the first colour, after the last the last.
struct ColourGradient {
    struct Key {
        float Time = 0;
        engine::Color Colour;
    };
    std::vector<Key> Keys;

    engine::Color Evaluate(float time) const;
};

// Value keys joined linearly, held flat outside them.
struct AnimationCurve {
    struct Key {
        float Time = 0;
        float Value = 0;
    };
    std::vector<Key> Keys;

    float Evaluate(float time) const;
    static AnimationCurve Linear() { return {{{0, 0}, {1, 1}}}; }
};

class GradientAnimation {
public:
    std::optional<ColourGradient> Gradient;
    std::optional<AnimationCurve> Curve;
    FlashMode Mode = FlashMode::PlayOnce;

    // A flat colour: the same at every time.
    static std::shared_ptr<GradientAnimation> Constant(engine::Color32 colour);
    // From one colour to another along the linear curve.
    static std::shared_ptr<GradientAnimation> Between(engine::Color32 from, engine::Color32 to);

private:
    friend engine::Color32 Evaluate(const GradientAnimation* animation, float time);
    mutable std::array<std::optional<engine::Color32>, 11> _cache;
};

using GradientAnimationPtr = std::shared_ptr<GradientAnimation>;

// The colour at a time clamped to 0..1 and floored to tenths (not a number counts as 0); opaque green
// when the animation, its gradient or its curve is missing.
engine::Color32 Evaluate(const GradientAnimation* animation, float time);

} // namespace Korvane::Common::UI::Components::Animations
