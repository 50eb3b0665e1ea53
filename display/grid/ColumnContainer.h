// The cells of one grid strip, in column order: replaced all at once when the strip is built, one
// column at a time when a column changes, rebound one column at a time when a column's binding moves.
#pragma once

#include "display/grid/Cell.h"
#include "model/rows/CellHolder.h"

#include <vector>

namespace Korvane::Display {

class ColumnContainer : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    // Destroys the current cells and takes `cells` in order.
    void Populate(const std::vector<Cell*>& cells);
    // Swaps the cell of that column for `cell`; without a cell of that column `cell` is destroyed.
    void Repopulate(ColumnConfiguration* columnId, Cell* cell);
    // Every data cell of that column gets the column's holder of `row` (none without a column).
    void Rebind(ColumnConfiguration* columnId, ColumnConfiguration* column, const Timing::CellHolderPtr& row);
    // The cells, in column order.
    std::vector<Cell*> Cells() const;

protected:
    void Awake() override;
};

} // namespace Korvane::Display
