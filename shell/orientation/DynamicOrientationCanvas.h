// What a switcher may show: a registered prototype and the orientations it serves, optionally for one
// device class only. The instance made from it carries a DynamicOrientationCanvas with the same list.
#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"
#include "shell/orientation/DeviceType.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

struct OrientationCanvasPrototype {
    std::string Prototype; // a name of the prototype registry
    std::vector<engine::ScreenOrientation> ActiveOrientations;
    std::optional<DeviceTypes> DeviceType; // set: a device-specific canvas

    bool Serves(engine::ScreenOrientation orientation) const {
        return std::find(ActiveOrientations.begin(), ActiveOrientations.end(), orientation) !=
               ActiveOrientations.end();
    }
};

class DynamicOrientationCanvas : public engine::Component {
public:
    std::vector<engine::ScreenOrientation> ActiveOrientations;
};

class DeviceSpecificDynamicOrientationCanvas : public DynamicOrientationCanvas {
public:
    DeviceTypes DeviceType = DeviceTypes::Mobile;
};

} // namespace Korvane
