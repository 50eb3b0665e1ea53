// A rotation in three dimensions as a unit quaternion, a value type. Euler angles are in degrees and
// apply z, then x, then y (about the fixed axes); positive angles turn clockwise seen along the axis
// (so 90 degrees about y takes forward (0, 0, 1) to right (1, 0, 0)).
#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace engine {

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w)
        : x(x)
        , y(y)
        , z(z)
        , w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Looks along `forward` with `up` as near to up as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    // Spherical interpolation the shorter way round; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    // Each angle in 0..360.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Equal when they turn alike (q and -q are the same rotation).
    friend bool operator==(Quaternion a, Quaternion b) {
        return Dot(a, b) > 0.999999f || Dot(a, b) < -0.999999f;
    }

    std::string ToString() const { return Format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", x, y, z, w); }
};

} // namespace engine
