// The device classes a screen can tell apart, and the one it is judged to be from its pixels and density.
#pragma once

#include <cstdint>

namespace Korvane {

enum class DeviceTypes : std::int32_t { Mobile = 0, Tablet = 1, Desktop = 2 };

// A tablet is more than 6.5 inches across and less than twice as long as it is wide; anything else is a
// phone. Desktop is never judged, only chosen.
DeviceTypes DeviceTypeOf(int width, int height, float dpi);

} // namespace Korvane
