// How a map places feed positions in its own space. The timing model's row commands read it from the
// active map to tell a usable car position from a missing one, so it sits below them.
#pragma once

#include "engine/core/Vector.h"

namespace Korvane {

class MapProjection {
public:
    virtual ~MapProjection() = default;

    // A zero position stands for a missing one.
    static bool IsInvalidPosition(engine::Vector3 position) { return position.sqrMagnitude() < 1e-10f; }
    // Feed coordinates to map space: scaled, then offset, as the spawned circuit says.
    engine::Vector3 AdjustPosition(engine::Vector3 position) const {
        return position * CircuitScale + CircuitOffset;
    }

    engine::Vector3 CircuitOffset{};
    float CircuitScale = 1.0f;
};

} // namespace Korvane
