// 2-D and 3-D float vectors and a 2-D integer vector, value types.
#pragma once

#include "engine/core/Format.h"
#include "engine/core/Mathf.h"

#include <cmath>
#include <string>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y)
        : x(x)
        , y(y) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Avoids the square root, which makes it the cheaper way to compare lengths. The limit must
    // then be squared too: 25 for a length of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Not constexpr because std::sqrt is not in C++20, which also rules it out for normalized and
    // Distance.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the vector is too short to normalise.
    Vector2 normalized() const {
        // (3, 4) has length 5 and gives (0.6, 0.8). At 1e-5 or below the result is zero, which
        // avoids dividing by zero or blowing up rounding noise. A NaN length fails the comparison
        // and gives zero as well.
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }

    // Equals the product of both lengths and the cosine between them: 0 for perpendicular vectors,
    // negative when they point apart by more than 90 degrees.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // Passes t through Mathf::Clamp01 first; use LerpUnclamped to go beyond the end points.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // From (0, 0) to (10, 20), t = 0.5 gives (5, 10) and t = 1.5 gives (15, 30). At t = 1 rounding
    // can leave the result slightly off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each component separately, so the result may be neither input: (1, 5) and (3, 2)
    // give (1, 2). If a comparison involves NaN, b's component is taken.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Nothing guards against s being 0; float division then gives infinity or NaN components.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Approximate, as vectors computed along different paths rarely match bit for bit.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    std::string ToString() const { return Format("({0:F2}, {1:F2})", x, y); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0)
        : x(x)
        , y(y)
        , z(z) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is expected; z keeps its default of 0.
    constexpr Vector3(Vector2 v)
        : x(v.x)
        , y(v.y) {}
    // Explicit because it drops z. If both directions were implicit, comparing a Vector3 with a
    // Vector2 would be ambiguous.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and order matters: right() x up() gives forward(), (0, 0, 1),
    // while swapping them gives back(). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // The squared distance is compared, so vectors closer than about 1e-5 count as equal. This is
    // not transitive: a may equal b and b equal c while a differs from c, so it does not suit
    // hashing or exact lookup. A NaN component makes the vectors unequal.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    std::string ToString() const { return Format("({0:F2}, {1:F2}, {2:F2})", x, y, z); }
};

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y)
        : x(x)
        , y(y) {}
    // Lets integer vectors enter float arithmetic without a cast. A float holds integers exactly
    // only up to 2^24, so 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    // The factor is an int, so a float argument is truncated first: 1.5f scales by 1. Convert to
    // Vector2 for fractional factors.
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    // Exact, unlike the float vectors. Comparing with a Vector2 converts this side and uses the
    // approximate test.
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    std::string ToString() const { return Format("({0}, {1})", x, y); }
};

} // namespace engine
