/*
 * Keeps index and item in step by letting each setter call the other; the round trip ends when a
 * setter finds its value already in place. Subclasses join in through the virtual Reset and
 * UpdateSelectedIndex.
 */
#include "ui/component/DataController.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Component {

void DataController::SetDatasource(DataSource value) {
    if (!Change(datasource_, std::move(value))) return;
    // Raised before Reset, so listeners still see the old selection beside the new list.
    OnDataSourceChanged.Invoke();
    Reset();
}

void DataController::SetSelectedIndex(int value) {
    if (!Change(selectedIndex_, value)) return;
    OnSelectedIndexChanged.Invoke();
    const bool inList = datasource_ && value >= 0 && value < static_cast<int>(datasource_->size());
    // The item's own update looks the index up again: choosing position 2 when an equal item sits
    // at 0 settles on 0.
    SetSelectedItem(inList ? (*datasource_)[value] : nullptr);
}

void DataController::SetSelectedItem(Item value) {
    // The same object, not an equal one: an equal item elsewhere in the list is another choice.
    if (value == selectedItem_) return;
    selectedItem_ = std::move(value);
    OnSelectedItemChanged.Invoke();
    UpdateSelectedIndex();
}

void DataController::UpdateSelectedIndex() {
    int index = -1;
    if (datasource_ && selectedItem_) {
        const auto found = std::find_if(datasource_->begin(), datasource_->end(), [&](const Item& each) {
            return each && each->Equals(*selectedItem_);
        });
        if (found != datasource_->end()) index = static_cast<int>(found - datasource_->begin());
    }
    SetSelectedIndex(index);
}

void DataController::Reset() {
    SetSelectedIndex(-1);
    SetSelectedItem(nullptr);
}

} // namespace Quillory::Sprigo::UI::Component
