/*
 * Works out the colour of a flash at one moment. The time is cut down to a tenth, the curve turns
 * that tenth into a position, and the gradient turns the position into a colour, both walking
 * their keys through the same Interpolate template. Each result stays in the animation's own
 * cache, so the gradient and curve must be final before the first evaluation.
 */
#include "ui/flashable/GradientAnimation.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Korvane::Common::UI::Components::Animations {

namespace {

constexpr engine::Color32 Missing{0, 255, 0, 255};

template <class Keys, class Value, class Mix>
Value Interpolate(const Keys& keys, float time, Value fallback, Value (*read)(const typename Keys::value_type&),
                  Mix mix) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().Time) return read(keys.front());
    // Keys must be in ascending time, as the first key at or after the time ends the search. Two
    // keys at 0.5 make a hard step: 0.5 itself reads the first, anything later blends from the
    // second.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].Time) {
            float span = keys[i].Time - keys[i - 1].Time;
            float t = span > 0 ? (time - keys[i - 1].Time) / span : 1.0f;
            return mix(read(keys[i - 1]), read(keys[i]), t);
        }
    }
    return read(keys.back());
}

engine::Color ColourOf(const ColourGradient::Key& key) {
    return key.Colour;
}

float ValueOf(const AnimationCurve::Key& key) {
    return key.Value;
}

} // namespace

engine::Color ColourGradient::Evaluate(float time) const {
    return Interpolate(Keys, time, engine::Color::white(), &ColourOf,
                       [](engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); });
}

float AnimationCurve::Evaluate(float time) const {
    return Interpolate(Keys, time, 0.0f, &ValueOf, [](float a, float b, float t) { return a + (b - a) * t; });
}

std::shared_ptr<GradientAnimation> GradientAnimation::Constant(engine::Color32 colour) {
    return Between(colour, colour);
}

std::shared_ptr<GradientAnimation> GradientAnimation::Between(engine::Color32 from, engine::Color32 to) {
    auto animation = std::make_shared<GradientAnimation>();
    animation->Gradient = ColourGradient{{{0, from}, {1, to}}};
    animation->Curve = AnimationCurve::Linear();
    return animation;
}

engine::Color32 Evaluate(const GradientAnimation* animation, float time) {
    if (!animation) return Missing;
    // This must come before the cast below, since converting a NaN to an integer is undefined.
    if (std::isnan(time)) time = 0;
    // 0.37 gives slot 3 and is evaluated as 0.3; only a full 1 reaches slot 10, the last.
    int tenth = static_cast<int>(std::floor(engine::Mathf::Clamp01(time) * 10.0f));
    auto& cached = animation->_cache[static_cast<std::size_t>(tenth)];
    if (cached) return *cached;
    // The fallback is not cached, so parts filled in later still take effect.
    if (!animation->Gradient || !animation->Curve) return Missing;
    float t = static_cast<float>(tenth) / 10.0f;
    engine::Color32 colour = animation->Gradient->Evaluate(animation->Curve->Evaluate(t));
    cached = colour;
    return colour;
}

} // namespace Korvane::Common::UI::Components::Animations
