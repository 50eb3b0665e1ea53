/*
 * Converts between unit quaternions, axis and angle, Euler angles and look directions, and blends,
 * compares and applies rotations. Euler chains three AngleAxis turns, and eulerAngles undoes
 * exactly that order, so the two must change together. Degenerate input, such as a zero axis,
 * direction or length, gives identity instead of a division by zero.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-9 rounds to exactly 360
// when 360 is added, and the last check turns that into 0.
float NormalizeDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    // A quaternion stores the half angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    float half = degrees * Mathf::Deg2Rad / 2;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // An up vector that is zero or parallel to forward leaves no right direction, so another axis
    // stands in: world up, or world forward when f is itself close to vertical.
    if (r == Vector3::zero())
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::forward(), f).normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rows of the rotation matrix whose columns are right, up and forward.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Here s is four times w; the other branches solve for the component with the largest diagonal
    // entry, which keeps the divisor well away from zero. Identity has trace 3, so s = 4 and w =
    // 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q.normalized();
}

// The dot product is the cosine of half the angle, hence the doubling; its sign is dropped because
// q and -q turn alike. Rotations less than about 0.16 degrees apart read as 0.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fabs(Dot(a, b));
    return dot > 0.999999f ? 0.0f : std::acos(std::fmin(dot, 1.0f)) * 2 * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float dot = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // sin(theta) nears zero here and would spoil the weights below, so nearly equal rotations are
    // blended linearly and renormalized.
    if (dot > 0.9995f) {
        return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t)
            .normalized();
    }
    float theta = std::acos(dot);
    float wa = std::sin((1 - t) * theta) / std::sin(theta);
    float wb = std::sin(t * theta) / std::sin(theta);
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    return length > 1e-8f ? Quaternion(x / length, y / length, z / length, w / length) : identity();
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w(q x v) + 2 q x (q x v)
    Vector3 q(x, y, z);
    // The formula holds for unit quaternions only.
    Vector3 t = Vector3::Cross(q, v) * 2;
    return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix of y * x * z: m12 = -sin x, m02 / m22 give y, m10 / m11 give z.
    float m12 = 2 * (y * z - w * x);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0;
    float ez = 0;
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis, so z stays 0 and y takes
        // the whole turn.
        ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    }
    return {NormalizeDegrees(ex * Mathf::Rad2Deg), NormalizeDegrees(ey * Mathf::Rad2Deg),
            NormalizeDegrees(ez * Mathf::Rad2Deg)};
}

} // namespace engine
