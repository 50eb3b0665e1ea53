// The map's small enumerations and the zoom helpers.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane {

// Whole circuit; following the selected cars (or the start point); following the dragged pan target.
enum class Zoom : std::int32_t { Circuit = 0, Driver = 1, Pan = 2 };
BOOST_DESCRIBE_ENUM(Zoom, Circuit, Driver, Pan)

enum class SectorState : std::int32_t { Unknown = 0, Default = 1, BestPersonal = 2, BestOverall = 3, None = 4 };
BOOST_DESCRIBE_ENUM(SectorState, Unknown, Default, BestPersonal, BestOverall, None)

enum class SpeedTrapState : std::int32_t { Unknown = 0, Default = 1, BestPersonal = 2, BestOverall = 3 };
BOOST_DESCRIBE_ENUM(SpeedTrapState, Unknown, Default, BestPersonal, BestOverall)

struct ZoomUtils {
    static bool GetIsOn(Zoom zoom) { return zoom != Zoom::Circuit; }
    static Zoom GetZoom(bool isOn) { return isOn ? Zoom::Driver : Zoom::Circuit; }
};

} // namespace Korvane
