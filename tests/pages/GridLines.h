// What a grid on screen shows: its car lines top to bottom and a cell's text by its column's header key.
#pragma once

#include "display/grid/DataGrid.h"
#include "display/grid/TypedCells.h"

#include <string>
#include <string_view>
#include <vector>

namespace pagetest {

// The grid's car lines top to bottom, separators left out.
inline std::vector<Korvane::Display::Row*> CarLines(const Korvane::Display::DataGrid& grid) {
    std::vector<Korvane::Display::Row*> lines;
    for (auto* row : grid.OrderedRows())
        if (dynamic_cast<Korvane::Display::DataRow*>(row)) lines.push_back(row);
    return lines;
}

// The text of the cell of the column with that header key; "(none)" without such a column.
inline std::string CellText(const Korvane::Display::Row& row, std::string_view key) {
    for (auto* cell : row.Container()->Cells())
        if (cell->GetColumnConfiguration() && cell->GetColumnConfiguration()->GetColumnNameKey() == key)
            if (auto* data = dynamic_cast<Korvane::Display::DataCell*>(cell)) return data->Shown();
    return "(none)";
}

} // namespace pagetest
