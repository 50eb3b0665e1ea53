/*
 * Builds, multiplies and inverts transforms for column vectors, so in a * b the transform b is
 * applied first. TRS and inverse start from the default identity and leave its bottom row alone,
 * which keeps their results affine.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

// Scales first, then rotates, then translates; q must have unit length. With no rotation, scale 2
// and translation 6 along x, the point x = 2 goes to 10.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r.m[0][0] = (1 - 2 * (y * y + z * z)) * s.x;
    r.m[0][1] = 2 * (x * y - w * z) * s.y;
    r.m[0][2] = 2 * (x * z + w * y) * s.z;
    r.m[1][0] = 2 * (x * y + w * z) * s.x;
    r.m[1][1] = (1 - 2 * (x * x + z * z)) * s.y;
    r.m[1][2] = 2 * (y * z - w * x) * s.z;
    r.m[2][0] = 2 * (x * z - w * y) * s.x;
    r.m[2][1] = 2 * (y * z + w * x) * s.y;
    r.m[2][2] = (1 - 2 * (x * x + y * y)) * s.z;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[row][k] * o.m[k][column];
            r.m[row][column] = sum;
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    const auto& a = m;
    // Cofactors of the first row; they give the determinant and become the first column of the
    // inverse.
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float determinant = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // Very small scales count as singular too: a uniform scale of 0.00001 has a determinant near
    // 1e-15.
    if (std::fabs(determinant) < 1e-12f) return identity();
    float d = 1 / determinant;
    Matrix4x4 r;
    r.m[0][0] = c00 * d;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * d;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * d;
    r.m[1][0] = c01 * d;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * d;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * d;
    r.m[2][0] = c02 * d;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * d;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * d;
    // Undoing p * 2 + 6 gives p * 0.5 - 3, so the translation goes through the inverted 3x3 part
    // and is negated.
    Vector3 t = r.MultiplyVector({a[0][3], a[1][3], a[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

} // namespace engine
