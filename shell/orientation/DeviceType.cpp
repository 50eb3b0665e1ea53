/*
 * Judges by diagonal and side ratio; unusable measurements give Mobile.
 */
#include "shell/orientation/DeviceType.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

DeviceTypes DeviceTypeOf(int width, int height, float dpi) {
    if (dpi <= 0 || width <= 0 || height <= 0) return DeviceTypes::Mobile;
    const double diagonal = std::hypot(width / static_cast<double>(dpi), height / static_cast<double>(dpi));
    // Integer division drops the fraction: 2048 by 1536 gives 1, 2400 by 1080 gives 2.
    const int longToShort = std::max(width, height) / std::min(width, height);
    return diagonal > 6.5 && longToShort < 2 ? DeviceTypes::Tablet : DeviceTypes::Mobile;
}

} // namespace Korvane
