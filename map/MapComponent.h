// The circuit map on a driver-tracker page. Only its projection of feed positions into map space and
// what the page's layout asks of it are built so far: the row commands use the projection to tell a
// usable car position from a missing one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <string>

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
    // From the layout's navigator configuration: the prototypes of the car markers and how far the
    // map zooms in on a car.
    std::string CarRendererPrototype;
    std::string SafetyCarRendererPrototype;
    float ZoomRadius = 0;
};

} // namespace Korvane
