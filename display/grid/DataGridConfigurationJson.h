// Grid configurations as content: one JSON document per grid. Columns and filters name their class
// in "Type" (default "ColumnConfiguration"; filters have no default); each column may carry its
// rendering "Filter", which becomes its entry of ColumnFilters. A loaded configuration is enabled.
#pragma once

#include "display/grid/DataGridConfiguration.h"

#include <boost/json/value.hpp>

namespace Korvane::Display {

// Throws engine::json::JsonException naming the member path of a malformed entry.
DataGridConfigurationPtr ReadDataGridConfiguration(const boost::json::value& json);
FilterPtr ReadFilter(const boost::json::value& json);

// The catalogue type "DataGridConfiguration".
void RegisterDataGridAssetTypes();

} // namespace Korvane::Display
