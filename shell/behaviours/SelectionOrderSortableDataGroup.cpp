/*
 * Gives each displayed item's renderer the sibling index of its item in the data source. Null
 * items and items without a renderer are skipped, and fewer than two items need no sorting.
 */
#include "shell/behaviours/SelectionOrderSortableDataGroup.h"

#include "engine/core/GameObject.h"

namespace Korvane {

void SelectionOrderSortableDataGroup::SortItemRenderers() {
    const DataSource* items = dataSource();
    if (!items || items->size() < 2) return;
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!(*items)[i]) continue;
        if (ItemRenderer* renderer = GetItemRendererDisplayingItem((*items)[i]))
            renderer->gameObject().SetSiblingIndex(static_cast<int>(i));
    }
}

} // namespace Korvane
