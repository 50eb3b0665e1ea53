// The map's prototypes: "CircuitMapScene", the map component with its camera and car groups, which a
// page keeps for as long as it lives; and "CircuitMap", the window a view places to show it, with the
// north indicator and the zoom, follow and rotation buttons over its image.
#pragma once

namespace Korvane {

class MapPrototypes {
public:
    static constexpr const char* CircuitMapScene = "CircuitMapScene";
    static constexpr const char* CircuitMap = "CircuitMap";
    static void Register();
};

} // namespace Korvane
