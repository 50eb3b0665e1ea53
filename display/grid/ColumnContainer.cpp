/*
 * Keeps a strip's cells as child objects without a list of its own: child order is column order,
 * and a cell is matched to its column by the column id it carries. Building, swapping and
 * rebinding look through the children afresh, and cells that leave go through Drop.
 */
#include "display/grid/ColumnContainer.h"

#include "display/grid/DataCell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/builder/Built.h"

#include <algorithm>

namespace Korvane::Display {

void ColumnContainer::Awake() {
    Quillory::Sprigo::UI::Builder::Built(gameObject()).Row();
    UIComponent::Awake();
}

std::vector<Cell*> ColumnContainer::Cells() const {
    std::vector<Cell*> cells;
    for (engine::GameObject* child : gameObject().children())
        if (auto* cell = child->GetComponent<Cell>()) cells.push_back(cell);
    return cells;
}

namespace {

// Detaching takes the cell out of the children, so sibling indexes the caller sets next count only
// what stays.
void Drop(Cell& cell) {
    cell.gameObject().SetActive(false);
    cell.gameObject().SetParent(nullptr);
    engine::Object::Destroy(cell.gameObject());
}

} // namespace

void ColumnContainer::Populate(const std::vector<Cell*>& cells) {
    try {
        // New cells may already sit here (they are made in place): keep those, drop the rest.
        for (Cell* old : Cells())
            if (std::find(cells.begin(), cells.end(), old) == cells.end()) Drop(*old);
        int index = 0;
        // Null entries take no position: {A, null, B} ends with A at 0 and B at 1.
        for (Cell* cell : cells) {
            if (!cell) continue;
            if (cell->gameObject().parent() != &gameObject()) cell->gameObject().SetParent(&gameObject());
            cell->gameObject().SetSiblingIndex(index++);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] Populate() Error={1}", ToString(), e.what());
    }
}

void ColumnContainer::Repopulate(ColumnConfiguration* columnId, Cell* cell) {
    if (!cell) return;
    int index = 0;
    for (engine::GameObject* child : gameObject().children()) {
        auto* old = child->GetComponent<Cell>();
        if (old && old != cell && old->ColumnId() == columnId) {
            // With children A, B, C and a new B2 made last, B is found at 1; once it is dropped,
            // index 1 puts B2 between A and C. The loop must end here because the children have
            // changed.
            Drop(*old);
            if (cell->gameObject().parent() != &gameObject()) cell->gameObject().SetParent(&gameObject());
            cell->gameObject().SetSiblingIndex(index);
            return;
        }
        ++index;
    }
    // The column is not shown in this strip.
    Drop(*cell);
}

void ColumnContainer::Rebind(ColumnConfiguration* columnId, ColumnConfiguration* column, const Timing::CellHolderPtr& row) {
    // Header cells fail the cast and are passed over; a null column clears the holder of the
    // matching data cells.
    for (Cell* cell : Cells())
        if (auto* data = dynamic_cast<DataCell*>(cell); data && cell->ColumnId() == columnId)
            data->SetData(column ? column->GetData(row) : nullptr);
}

} // namespace Korvane::Display
