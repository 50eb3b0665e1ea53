/*
 * Pins the numbers that curves and gradients give at their keys, between them and beyond both
 * ends. Curves are checked for tangents, steps, wrapping and an added key, gradients for blended
 * and fixed colours. Evaluation is called directly on local objects, so no frame loop is involved.
 */
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Gradient.h"

#include <gtest/gtest.h>
#include <limits>

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesBetweenKeysWithTheirTangents) {
    const auto linear = AnimationCurve::Linear(0, 0, 2, 10);
    const auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A key reads time, value, in tangent, out tangent. At 0.25 the cubic gives 2 * 0.140625 +
    // 0.15625 - 2 * 0.046875 = 0.34375.
    const AnimationCurve steep({{0, 0, 0, 2}, {1, 1, 2, 0}});
    // The infinite out tangent holds 1 right up to the next key, whose own value counts from time
    // 1 on.
    const AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5}});
    const std::tuple<const AnimationCurve*, float, float> cases[] = {
        {&linear, 0.5f, 2.5f}, {&linear, 2, 10},          {&linear, -1, 0},
        {&linear, 3, 10},      {&smooth, 0.5f, 0.5f},     {&smooth, 0.25f, 0.15625f},
        {&steep, 0.5f, 0.5f},  {&steep, 0.25f, 0.34375f}, {&step, 0.99f, 1},
        {&step, 1, 5},
    };
    for (auto& [curve, time, expected] : cases)
        EXPECT_NEAR(curve->Evaluate(time), expected, 1e-5f) << time;
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST(AnimationCurve, WrapModesRepeatOutsideTheKeys) {
    auto curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.postWrapMode = WrapMode::Loop;
    curve.preWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
    // Ping-pong mirrors before the first key: -0.25 reads 0.25, and -1.25 is on the way back, at
    // 0.75.
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
    // AddKey returns the index in time order, here between the keys at 0 and 1.
    EXPECT_EQ(curve.AddKey({0.5f, 2}), 1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 2, 1e-5f);
}

TEST(Gradient, EvaluatesAtItsKeysAndBetweenThem) {
    // Colour and alpha have separate keys. At 0.25 the colour is a quarter of the way while alpha,
    // which ends at 0.5, is halfway.
    Gradient blend({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 0.5f}});
    EXPECT_EQ(blend.Evaluate(0), Color(1, 0, 0, 1));
    EXPECT_EQ(blend.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
    EXPECT_EQ(blend.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0));
    EXPECT_EQ(blend.Evaluate(2), Color(0, 0, 1, 0));

    // The keys come in reverse order. Fixed takes the next key at or after the time, and the last
    // one beyond it.
    Gradient fixed({{Color::green(), 0.5f}, {Color::red(), 0.25f}}, {}, GradientMode::Fixed);
    EXPECT_EQ(fixed.Evaluate(0.1f), Color(1, 0, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.25f), Color(1, 0, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.3f), Color(0, 1, 0, 1));
    EXPECT_EQ(fixed.Evaluate(0.9f), Color(0, 1, 0, 1));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white());
}

} // namespace
