// The marker prototypes the navigators' map configuration names: "CarMarker" for the driver rows and
// "SafetyCarMarker" for the safety car.
#pragma once

namespace Korvane::CarMarkerPrototypes {

void Register();

} // namespace Korvane::CarMarkerPrototypes
