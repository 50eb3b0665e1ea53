// The circuit map on a driver-tracker page. Only its projection of feed positions into map space is
// built so far: the row commands use it to tell a usable car position from a missing one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace Korvane {

class MapComponent : public engine::Component {
public:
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
