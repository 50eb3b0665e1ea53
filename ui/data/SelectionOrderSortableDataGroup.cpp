/*
 * Moves each item's renderer to the sibling index equal to the item's place in the data array.
 */
#include "ui/data/SelectionOrderSortableDataGroup.h"

#include "engine/core/GameObject.h"

namespace Quillory::Sprigo::UI::Component::Data {

void SelectionOrderSortableDataGroup::SortItemRenderers() {
    const DataSource* items = dataSource();
    if (!items || items->size() < 2) return;
    // Going upwards settles the front first: for data B, A over renderers A, B, B moves to 0, then
    // A to 1.
    for (std::size_t i = 0; i < items->size(); ++i) {
        const auto& item = (*items)[i];
        if (!item) continue;
        for (ItemRenderer* renderer : ItemRenderers) {
            if (!renderer->IsSeparator() && renderer->Data() == item) {
                renderer->gameObject().SetSiblingIndex(static_cast<int>(i));
                break;
            }
        }
    }
}

} // namespace Quillory::Sprigo::UI::Component::Data
