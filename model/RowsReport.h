// The row list as JSON for scripts and tests: each driver row an object of its holder fields by name,
// each cell its text and its state's name; each separator its class name and Order.
#pragma once

#include "model/rows/CellHolder.h"

#include <boost/json/value.hpp>

namespace Korvane::Timing {

boost::json::array RowsToJson(const RowList& rows);

} // namespace Korvane::Timing
