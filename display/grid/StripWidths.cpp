/*
 * Turns preferred column widths into slots placed side by side, and copies slot widths back into
 * the columns.
 */
#include "display/grid/StripWidths.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Display {

std::vector<CellSlot> ShareStripWidth(float stripWidth, const std::vector<const ColumnConfiguration*>& columns) {
    float sum = 0;
    for (const auto* column : columns)
        if (column) sum += column->PreferredWidth();
    float scale = stripWidth / sum;
    // Covers a sum of zero, a negative sum and a division that is not finite.
    if (!(sum > 0) || !std::isfinite(scale)) scale = 1;
    std::vector<CellSlot> slots;
    slots.reserve(columns.size());
    float x = 0;
    for (const auto* column : columns) {
        // A strip of 300 with preferred widths 100, 200 and 300 scales by 0.5 to 50, 100 and 150.
        // A minimum of 80 on the first makes it 80; the others keep their share, so the total
        // becomes 330.
        float width = column ? std::max(column->MinimumWidth(), column->PreferredWidth() * scale) : 0.0f;
        slots.push_back({x, width});
        x += width;
    }
    return slots;
}

void WriteBackPreferredWidths(const std::vector<ColumnConfiguration*>& columns, const std::vector<CellSlot>& slots) {
    for (std::size_t i = 0; i < columns.size() && i < slots.size(); ++i)
        if (columns[i]) columns[i]->SetPreferredWidth(slots[i].Width);
}

} // namespace Korvane::Display
