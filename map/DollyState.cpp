/*
 * Works out where a map camera looks and how much it shows, from the fixed circuit values or from
 * live target transforms. Centre chooses between the two by zoom, and the target readers return
 * the circuit's values when there are no targets. Read turns a gone target into an exception that
 * its callers catch, so a car leaving the map mid-follow costs a fallback rather than a crash.
 */
#include "map/DollyState.h"

#include "engine/world/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvane {

namespace {

const engine::Transform& Read(const engine::Ref<engine::Transform>& target) {
    const auto* transform = target.Get();
    if (!transform) throw std::runtime_error("camera target is gone");
    return *transform;
}

} // namespace

std::shared_ptr<DollyState> DollyState::InstanceOf(Korvane::Zoom zoom, engine::Vector3 circuitCentre,
                                                   float circuitRadius, std::optional<Targets> targetTransforms,
                                                   float zoomRadius) {
    auto state = std::make_shared<DollyState>();
    state->zoom = zoom;
    state->circuitCentre = circuitCentre;
    state->circuitRadius = circuitRadius;
    state->targetTransforms = std::move(targetTransforms);
    state->zoomRadius = zoomRadius;
    return state;
}

engine::Vector3 DollyState::Centre() const {
    if (IsTrackingTargets() && zoom != Korvane::Zoom::Circuit) return TargetTransformCentre();
    return circuitCentre;
}

engine::Vector3 DollyState::TargetTransformCentre() const {
    if (!IsTrackingTargets()) return circuitCentre;
    try {
        if (targetTransforms->size() == 1) return Read(targetTransforms->front()).position();
        // GetCentre swallows a gone target and returns zero, so this pass throws first and the
        // fallback is the circuit's centre, not the origin.
        for (const auto& target : *targetTransforms) Read(target);
        return GetCentre(*targetTransforms);
    } catch (const std::exception&) {
        return circuitCentre;
    }
}

float DollyState::TargetRadius() const {
    if (!IsTrackingTargets()) return circuitRadius;
    if (targetTransforms->size() == 1) return zoomRadius;
    try {
        for (const auto& target : *targetTransforms) Read(target);
        // Targets at x 0 and 300, z 0 and 400 have the centre (150, 0, 200) and bounds (150, 0,
        // 200), whose length is 250; a zoomRadius of 250 then gives 500.
        return GetBounds(*targetTransforms).magnitude() + zoomRadius;
    } catch (const std::exception&) {
        return circuitRadius;
    }
}

engine::Vector3 DollyState::GetCentre(const Targets& transforms) {
    // Keeps the mean from dividing by a zero count.
    if (transforms.empty()) return {};
    try {
        engine::Vector3 sum{};
        for (const auto& target : transforms) sum = sum + Read(target).localPosition();
        return sum / static_cast<float>(transforms.size());
    } catch (const std::exception&) {
        return {};
    }
}

engine::Vector3 DollyState::GetBounds(const Targets& transforms) {
    try {
        const engine::Vector3 centre = GetCentre(transforms);
        engine::Vector3 bounds{};
        for (const auto& target : transforms) {
            const engine::Vector3 p = Read(target).localPosition();
            bounds.x = std::max(bounds.x, std::abs(p.x - centre.x));
            bounds.y = std::max(bounds.y, std::abs(p.y - centre.y));
            bounds.z = std::max(bounds.z, std::abs(p.z - centre.z));
        }
        return bounds;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace Korvane
