/*
 * Maps a clamped fraction of time to a fraction of change, one formula for each ease. Evaluate
 * picks the formula and hands the families with shared shapes or special ends to the helpers above
 * it. Many out forms are the in form mirrored, and the in-out forms join two half-size pieces at t
 * = 0.5. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

namespace {

constexpr float Pi = Mathf::PI;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOut = BackOvershoot * 1.525f;

// Four parabolas with low points at 0.75, 0.9375 and 0.984375 after the first, which starts from
// 0. Neighbours meet at 1: at t = 2 / d the second piece gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Moves t so that 0 is the middle of this bounce, where the parabola is lowest.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out forms of a power curve.
float InPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
// The in form turned about the centre: for power 2, t = 0.5 gives 0.75 where InPower gives 0.25.
float OutPower(float t, int power) {
    return 1 - std::pow(1 - t, static_cast<float>(power));
}
float InOutPower(float t, int power) {
    // The factor makes the halves meet at 0.5: for power 3, 4 * 0.125 on the left and 1 - 1 / 2 on
    // the right.
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(power)) / 2;
}

float Elastic(Ease ease, float t) {
    // The ends are pinned because the formulas miss them slightly: InElastic would give about
    // -0.0005 at 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float c4 = 2 * Pi / 3;
    constexpr float c5 = 2 * Pi / 4.5f;
    switch (ease) {
    case Ease::InElastic:
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    // Evaluate sends just the three elastic eases here, so this is InOutElastic.
    default:
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                        : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
    }
}

float Expo(Ease ease, float t) {
    // Powers of two never reach zero: without this, InExpo would start at about 0.001 and OutExpo
    // end at about 0.999.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    switch (ease) {
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    default:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    }
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Besides limiting the result, this keeps the square roots of the circular eases from going
    // negative and giving NaN.
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
        return Expo(ease, t);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        // Two quarter circles at half size, both reaching 0.5 at the middle.
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t);
    case Ease::InBack:
        // Dips below 0 before rising: t = 0.5 gives about -0.088.
        return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        // The mirror of InBack, passing 1 before it settles: t = 0.5 gives about 1.088.
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack:
        // Uses the larger overshoot constant, as each half is scaled down by 2: t = 0.25 gives
        // about -0.1.
        return t < 0.5f ? (4 * t * t * ((BackInOut + 1) * 2 * t - BackInOut)) / 2
                        : ((2 * t - 2) * (2 * t - 2) * ((BackInOut + 1) * (t * 2 - 2) + BackInOut) + 2) / 2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // The first half is the bounce reversed, the second the bounce itself: t = 0.25 gives (1 -
        // 0.765625) / 2, about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is not one of the enumerators; it acts as Linear.
    return t;
}

} // namespace engine
