// One camera target: what the map's cameras look at and how much they show. The map builds it; the
// targets are live transforms, so a camera follows moving cars without a rebuild. Readers never fail:
// a target that is gone counts as a failure and falls back as each reader says.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "map/MapEnums.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace Korvane {

class DollyState {
public:
    using Targets = std::vector<engine::Ref<engine::Transform>>;

    static std::shared_ptr<DollyState> InstanceOf(Korvane::Zoom zoom, engine::Vector3 circuitCentre,
                                                  float circuitRadius, std::optional<Targets> targetTransforms,
                                                  float zoomRadius);

    bool ZoomToDriver() const { return zoom != Korvane::Zoom::Circuit; }
    bool IsTrackingTargets() const { return targetTransforms && !targetTransforms->empty(); }
    engine::Vector3 Centre() const;
    engine::Vector3 TargetTransformCentre() const;
    float Radius() const { return circuitRadius; }
    float TargetRadius() const;

    // The mean of the targets' parent-relative positions; zero on any failure.
    static engine::Vector3 GetCentre(const Targets& transforms);
    // Per axis, the largest distance of a target's parent-relative position from their centre.
    static engine::Vector3 GetBounds(const Targets& transforms);

    Korvane::Zoom zoom = Korvane::Zoom::Circuit;
    engine::Vector3 circuitCentre{};
    float circuitRadius = 0;
    std::optional<Targets> targetTransforms;
    float zoomRadius = 0;
};

using DollyStatePtr = std::shared_ptr<DollyState>;

} // namespace Korvane
