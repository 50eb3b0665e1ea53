// Easing functions: a fraction of a tween's duration (0..1) mapped to a fraction of its value change.
// Back and elastic overshoot, so results may leave 0..1 between the ends; every ease maps 0 to 0 and
// 1 to 1.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses unless told otherwise: a quick start that settles softly.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// t is clamped to 0..1.
float Evaluate(Ease ease, float t);

} // namespace engine
