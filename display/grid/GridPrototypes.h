// The prototypes the authored grids name: rows by row-value class ("DriverRow", "KOSeparatorRow",
// "DangerZoneSeparatorRow"), header cells ("HeaderCell") and one data cell per column kind
// ("TimeCell", "PositionCell", "StintCell", ...). Registering again changes nothing.
#pragma once

#include <string>
#include <vector>

namespace Korvane::Display {

void RegisterGridPrototypes();
// Every name RegisterGridPrototypes registers.
const std::vector<std::string>& GridPrototypeNames();

} // namespace Korvane::Display
