// A grid's row selection under its configuration's rules: Normal adds while below the limit (a
// negative limit is none), Overwrite adds and keeps only the latest MaxSelections. The grid view
// owns one and turns its events into selection messages.
#pragma once

#include "display/grid/SelectionMode.h"
#include "engine/core/Event.h"
#include "model/rows/CellHolder.h"

#include <optional>
#include <vector>

namespace Korvane::Display {

class GridSelection {
public:
    using Items = std::vector<Timing::CellHolderPtr>;

    // The selection list itself, after each change.
    engine::Event<const Items&> OnSelectedItemsChanged;
    // The count, when it or its presence changed.
    engine::Event<std::optional<int>> OnSelectionsChanged;

    int MaxSelections = -1;
    Display::SelectionMode SelectionMode = Display::SelectionMode::Normal;

    const Items& SelectedItems() const { return _selectedItems; }
    std::optional<int> Selections() const { return _selections; }
    // Unlimited, or fewer selected than the limit; a grid that never had a selection has none.
    bool CanSelect() const;

    // A row's flag flipped: add (by the mode's rule) or remove its holder. Answers whether the
    // selection changed; a refused addition changes nothing.
    bool HandleRowSelected(const Timing::CellHolderPtr& item, bool selected);
    // Replaces the selection unless the list holds the same members in any order.
    bool SetSelectedItems(const Items& items);
    // Removes the first selected holder whose value is `value`.
    bool Deselect(const Quillory::Common::Model::VO::ValueObject* value);

private:
    Items _selectedItems;
    std::optional<int> _selections;
};

} // namespace Korvane::Display
