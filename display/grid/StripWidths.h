// How a grid strip (the header or a row) shares its width among its cells: in proportion to the
// columns' preferred widths, never below a column's minimum. Header cells write their widths back
// as the columns' preferred widths, so every row then matches its header.
#pragma once

#include "display/grid/ColumnConfiguration.h"

#include <vector>

namespace Korvane::Display {

struct CellSlot {
    float X = 0;
    float Width = 0;
};

// One slot per column, left to right; an absent column adds nothing to the preferred sum and gets
// a zero width. Preferred widths that sum to zero (or cannot be summed) scale by 1.
std::vector<CellSlot> ShareStripWidth(float stripWidth, const std::vector<const ColumnConfiguration*>& columns);

// The header's feedback: each column's preferred width becomes its header cell's width.
void WriteBackPreferredWidths(const std::vector<ColumnConfiguration*>& columns, const std::vector<CellSlot>& slots);

} // namespace Korvane::Display
