// The device class a screen is judged to be from its pixels and density.
#pragma once

#include "shell/common/ViewSwitcherConfig.h"

namespace Korvane {

// A tablet is more than 6.5 inches across and less than twice as long as it is wide; anything else is a
// phone. Desktop is never judged, only chosen.
DeviceTypes DeviceTypeOf(int width, int height, float dpi);

} // namespace Korvane
