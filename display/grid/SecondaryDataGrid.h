// The second grid of a tab: an auto-sizing grid under its own name, so a tab's layout can tell it
// from the first.
#pragma once

#include "display/grid/AutoSizeDataGrid.h"

namespace Korvane::Display {

class SecondaryDataGrid : public AutoSizeDataGrid {};

} // namespace Korvane::Display
