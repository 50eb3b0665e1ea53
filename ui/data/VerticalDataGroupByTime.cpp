/*
 * Sorts the items by time in a local list, then brings their renderers to the front one by one, so
 * that the last of the list ends up as the first sibling. The data source itself is not reordered.
 */
#include "ui/data/VerticalDataGroupByTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/values/TimeEnabledValueObject.h"

#include <algorithm>
#include <vector>

namespace Quillory::Sprigo::UI::Component::Data {

using Common::Model::VO::TimeEnabledValueObject;

void VerticalDataGroupByTime::updateChildren() {
    const DataSource* items = dataSource();
    if (!items || items->empty()) return;
    std::vector<const TimeEnabledValueObject*> timed;
    timed.reserve(items->size());
    for (const auto& item : *items) {
        if (!item) continue;
        const auto* withTime = dynamic_cast<const TimeEnabledValueObject*>(item.get());
        // This exit comes before the first renderer moves, so the order is not left half changed.
        if (!withTime) {
            engine::Log::Error("[{0}] updateChildren() item {1} carries no time; order kept", ToString(), item->ID);
            return;
        }
        timed.push_back(withTime);
    }
    const bool ascending = alignOrder_ == Data::AlignOrder::Ascending;
    std::stable_sort(timed.begin(), timed.end(), [ascending](const auto* a, const auto* b) {
        return ascending ? a->Time().Ticks() < b->Time().Ticks() : a->Time().Ticks() > b->Time().Ticks();
    });
    for (const TimeEnabledValueObject* item : timed) {
        for (ItemRenderer* renderer : ItemRenderers) {
            if (!renderer->IsSeparator() && renderer->Data().get() == item) {
                // Each move to 0 pushes the earlier ones down: times 1, 2, 3 sorted ascending end
                // as 3, 2, 1 from the first sibling on.
                renderer->gameObject().SetSiblingIndex(0);
                break;
            }
        }
    }
}

} // namespace Quillory::Sprigo::UI::Component::Data
