// Where a camera puts world points in its target: pixels with a top-left origin and y downwards,
// and the depth along the view in z. Orthographic, so the map is affine.
#pragma once

#include "engine/core/Matrix4x4.h"

namespace engine {

struct CameraProjection {
    Matrix4x4 worldToPixel;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1; // target pixels per world unit

    Vector2 ToPixel(Vector3 world) const {
        return static_cast<Vector2>(worldToPixel.MultiplyPoint3x4(world));
    }
    // A local space's map to pixels (local to world, then world to pixels).
    Matrix4x4 From(const Matrix4x4& localToWorld) const { return worldToPixel * localToWorld; }
};

} // namespace engine
