// The colours of the grid's label cells (stint, telemetry, sector boards, insights), which show their
// value as a plain text: the primary text colour, and a compound's colour by name.
#pragma once

#include "engine/core/Color.h"

#include <string_view>

namespace Korvane::Display {

struct CellColours {
    engine::Color Text;
    engine::Color Background; // transparent for none
};

class GridLooks {
public:
    // A compound's colour by name ("SOFT", "MEDIUM", ...); the secondary text colour for an unknown one.
    static engine::Color Compound(std::string_view compound);
    // The primary text on nothing.
    static CellColours Plain();
};

} // namespace Korvane::Display
