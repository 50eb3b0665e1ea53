/*
 * Invalidates the group after each change of selection or data source, once the base has handled
 * the change, and rebuilds the item renderers when the rebuild message arrives.
 */
#include "display/panels/OffsetDataGroup.h"

namespace Korvane {

void OffsetDataGroup::SetSelectedItem(const ValueObjectPtr& item) {
    SelectionOrderSortableDataGroup::SetSelectedItem(item);
    Invalidate();
}

void OffsetDataGroup::SetSelectedIndex(int index) {
    SelectionOrderSortableDataGroup::SetSelectedIndex(index);
    Invalidate();
}

void OffsetDataGroup::SetDataSource(const DataSource* items) {
    SelectionOrderSortableDataGroup::SetDataSource(items);
    Invalidate();
}

void OffsetDataGroup::HandleRebuildDataGroup(const RebuildDataGroupMessage&) {
    RebuildItemRenders();
}

} // namespace Korvane
