// The world axis-aligned box around a local box carried by a transform.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"

namespace engine::detail {

inline Bounds WorldBounds(const Bounds& local, const Matrix4x4& localToWorld) {
    Vector3 low = local.min(), high = local.max();
    Bounds world(localToWorld.MultiplyPoint3x4(low), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 p(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
        world.Encapsulate(localToWorld.MultiplyPoint3x4(p));
    }
    return world;
}

} // namespace engine::detail
