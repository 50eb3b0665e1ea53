// The map's prototypes: "CircuitMap", the map window with its image, the map component, its camera
// and its car groups, ready for a page to place.
#pragma once

namespace Korvane {

class MapPrototypes {
public:
    static constexpr const char* CircuitMap = "CircuitMap";
    static void Register();
};

} // namespace Korvane
