// What a legend explains for a grid: the explanation of each column key the grid shows, once, in the
// grid's order (a multi-column contributes its children, or itself when it has none; missing columns
// and keys without an explanation are skipped), then the states of those columns (each once); and where the
// general states sit in a grid of one or two columns.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "display/legend/StateDescriptor.h"

#include <vector>

namespace Korvane::Display {

struct LegendCell {
    int Row = 0;
    int Column = 0;
};

class LegendContent {
public:
    static std::vector<LegendDescriptorAssetPtr> ColumnsOf(const DataGridConfiguration* grid, const LegendAssets& assets);
    static std::vector<StateDescriptorPtr> StatesOf(const std::vector<LegendDescriptorAssetPtr>& columns);
    // Rows for `states` entries in `columns` columns (at least one column, rows filled left to right).
    static int Rows(int states, int columns);
    static LegendCell Place(int index, int columns);
};

} // namespace Korvane::Display
