// An axis-aligned box in three dimensions by its centre and half size, a value type.
#pragma once

#include "engine/core/Vector.h"

#include <algorithm>

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size)
        : center(center)
        , extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Needs min at or below max on each axis: swapped corners give negative extents, and Contains
    // then fails for every point. With min 2 and max 6 on an axis, the half size is 2 and the
    // centre 4.
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    void Encapsulate(Vector3 point) {
        // Both corners are read first, because SetMinMax overwrites the centre and extents they
        // come from.
        Vector3 low = min(), high = max();
        SetMinMax({std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
                  {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)});
    }
    // Two opposite corners are enough, since the box's edges run along the axes.
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    constexpr bool Contains(Vector3 p) const {
        Vector3 low = min(), high = max();
        return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z &&
               p.z <= high.z;
    }
    // Boxes overlap when their ranges overlap on all three axes; touching faces count.
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

} // namespace engine
