// An infinite plane: a unit normal and the distance from the origin along it, a value type.
#pragma once

#include "engine/core/Ray.h"

#include <cmath>

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0; // the plane holds every p with Dot(normal, p) + distance == 0

    constexpr Plane() = default;
    Plane(Vector3 normal, Vector3 point)
        : normal(normal.normalized())
        , distance(-Vector3::Dot(this->normal, point)) {}
    Plane(Vector3 normal, float distance)
        : normal(normal.normalized())
        , distance(distance) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    // The distance along the ray to the plane, when the ray meets it ahead of its origin; a ray
    // parallel to the plane never does.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = from / along;
        return enter > 0;
    }
};

} // namespace engine
