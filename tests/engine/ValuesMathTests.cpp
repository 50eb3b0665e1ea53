/*
 * Fixes the rounding, clamping and boundary rules of the colour, scalar, vector, rectangle and
 * random helpers. The examples sit on the edges where a change in behaviour would show first, such
 * as exact halves, touching rectangles and empty ranges. Random is tested both as separate seeded
 * objects and through its shared generator.
 */
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace engine;

TEST(ValuesMath, ColoursConvertRoundAndLerpClamped) {
    // 0.5 * 255 is 127.5 and rounds up to 128. Channels outside 0 to 1 are clamped first, so -1
    // gives 0 and 2 gives 255 below.
    EXPECT_EQ(Color32(255, 128, 0, 255), Color32(Color(1, 0.5f, 0, 1)));
    EXPECT_EQ(Color32(0, 255, 0, 0), Color32(Color(-1, 2, 0, 0)));
    EXPECT_EQ(Color(1, 0, 0, 1), static_cast<Color>(Color32(255, 0, 0, 255)));
    EXPECT_EQ(Color::red(), Color::Lerp(Color::black(), Color::red(), 1.5f));
    EXPECT_EQ(Color(0.5f, 0, 0, 1), Color::Lerp(Color::black(), Color::red(), 0.5f));
    // Unlike the conversion above, interpolating bytes cuts the fraction: 127.5 becomes 127.
    EXPECT_EQ(Color32(127, 0, 0, 255), Color32::Lerp(Color32(0, 0, 0, 255), Color32(255, 0, 0, 255), 0.5f));
    EXPECT_EQ("RGBA(1.000, 0.000, 0.000, 1.000)", Color::red().ToString());
    EXPECT_EQ("RGBA(1, 2, 3, 4)", Format("{0}", Color32(1, 2, 3, 4)));
}

TEST(ValuesMath, MathfRoundsHalvesToEvenAndComparesApproximately) {
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Format's F0 differs
    // and turns 2.5 into 3.
    EXPECT_EQ(2, Mathf::RoundToInt(2.5f));
    EXPECT_EQ(4, Mathf::RoundToInt(3.5f));
    EXPECT_EQ(-2, Mathf::RoundToInt(-2.5f));
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_FLOAT_EQ(0.25f, Mathf::InverseLerp(2, 6, 3));
    // Zero counts as positive, so Sign does not return 0 here.
    EXPECT_FLOAT_EQ(1.0f, Mathf::Sign(0));
    EXPECT_FLOAT_EQ(0.5f, Mathf::Repeat(2.5f, 1));
}

TEST(ValuesMath, VectorsAndRects) {
    EXPECT_EQ(Vector2(3, 4), Vector2(1, 2) + Vector2(2, 2));
    EXPECT_FLOAT_EQ(5, Vector2(3, 4).magnitude());
    // A vector this short has no dependable direction, so the result is zero and not a unit
    // vector.
    EXPECT_EQ(Vector2::zero(), Vector2(1e-7f, 0).normalized());
    EXPECT_EQ(Vector3(0, 0, 1), Vector3::Cross(Vector3::right(), Vector3::up()));
    EXPECT_EQ("(1.50, -2.00)", Vector2(1.5f, -2).ToString());
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.Contains({10, 20}));
    // The right edge is 10 + 30 = 40 and lies outside, while the left and top corner at (10, 20)
    // lies inside. Rectangles that merely share an edge therefore do not overlap.
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_EQ(Vector2(25, 40), r.center());
    // The last two arguments are the far corner and not a size: 4 - 1 = 3 wide and 6 - 2 = 4 high.
    EXPECT_EQ(Rect(1, 2, 3, 4), Rect::MinMaxRect(1, 2, 4, 6));
}

TEST(ValuesMath, RandomIsReproducibleForASeedAndStaysInRange) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Next(), b.Next());
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        // The integer upper bound is excluded, leaving the six values -3 to 2 that the set must
        // contain at the end. The float overload below may return its upper bound.
        int v = r.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = r.Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        int n = r.Next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 2147483646);
    }
    EXPECT_EQ(6u, seen.size());
    // An empty range returns its bound instead of failing.
    EXPECT_EQ(5, r.Range(5, 5));
    // The shared generator keeps its state between calls, so it is seeded again to get the same
    // first number twice.
    Random::SharedInitState(3);
    int first = Random::SharedNext();
    Random::SharedInitState(3);
    EXPECT_EQ(first, Random::SharedNext());
}

} // namespace
