// The authored grid configurations by name ("Laps", "Sectors", ...), read from the catalogue entry
// "grid-<name>" when first asked for and kept: every grid of a name shares one configuration, so its
// columns outlive the cells built from it. An unreadable one logs and answers none.
#pragma once

#include "display/grid/DataGridConfiguration.h"

#include <string_view>

namespace Korvane::Display {

class GridConfigurations {
public:
    static DataGridConfigurationPtr Get(std::string_view name);
};

} // namespace Korvane::Display
