// How a grid adds a selection: below the limit only, or by dropping the oldest.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Korvane::Display {

enum class SelectionMode : int32_t { Normal = 0, Overwrite = 1 };
BOOST_DESCRIBE_ENUM(SelectionMode, Normal, Overwrite)

} // namespace Korvane::Display
