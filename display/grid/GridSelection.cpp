/*
 * Keeps the list of selected row holders and announces changes to it. Row clicks and deselections
 * by value both build a new list and pass it to SetSelectedItems, the one place that stores the
 * list and raises the events.
 */
#include "display/grid/GridSelection.h"

#include "framework/values/Equality.h"

#include <algorithm>

namespace Korvane::Display {

using Quillory::Common::Model::Change;

namespace {

bool Contains(const GridSelection::Items& items, const Timing::CellHolderPtr& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Both directions are needed because a list may repeat a member: [A, A] and [A, B] have equal
// sizes and each A is found, but B is missing from the first.
bool SameMembers(const GridSelection::Items& a, const GridSelection::Items& b) {
    if (a.size() != b.size()) return false;
    for (const auto& item : a)
        if (!Contains(b, item)) return false;
    for (const auto& item : b)
        if (!Contains(a, item)) return false;
    return true;
}

} // namespace

bool GridSelection::CanSelect() const {
    if (MaxSelections < 0) return true;
    // Before the first change no count is recorded: that is no selection, not a refusal.
    return _selections.value_or(0) < MaxSelections;
}

bool GridSelection::HandleRowSelected(const Timing::CellHolderPtr& item, bool selected) {
    Items copy = _selectedItems;
    if (!selected) {
        copy.erase(std::remove(copy.begin(), copy.end(), item), copy.end());
    } else if (SelectionMode == SelectionMode::Overwrite) {
        if (!Contains(copy, item)) copy.push_back(item);
        std::size_t keep = MaxSelections < 0 ? 0 : static_cast<std::size_t>(MaxSelections);
        // Drops the oldest from the front: with a limit of 2, adding C to [A, B] gives [A, B, C]
        // and then [B, C].
        if (copy.size() > keep) copy.erase(copy.begin(), copy.end() - static_cast<std::ptrdiff_t>(keep));
    } else if (CanSelect() && !Contains(copy, item)) {
        copy.push_back(item);
    }
    return SetSelectedItems(copy);
}

bool GridSelection::SetSelectedItems(const Items& items) {
    if (SameMembers(items, _selectedItems)) return false;
    _selectedItems = items;
    OnSelectedItemsChanged.Invoke(_selectedItems);
    // Raised after the list event. Swapping one row for another leaves the count at 1, so only the
    // list event reports it.
    Change(_selections, std::optional<int>(static_cast<int>(_selectedItems.size())), OnSelectionsChanged);
    return true;
}

bool GridSelection::Deselect(const Quillory::Common::Model::VO::ValueObject* value) {
    auto found = std::find_if(_selectedItems.begin(), _selectedItems.end(),
                              [value](const Timing::CellHolderPtr& holder) { return holder && holder->Value().get() == value; });
    if (found == _selectedItems.end()) return false;
    // The reference points into _selectedItems; it holds because HandleRowSelected edits a copy
    // and is done with the item before the list is replaced.
    return HandleRowSelected(*found, false);
}

} // namespace Korvane::Display
