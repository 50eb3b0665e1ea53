#include "ui/component/DataController.h"

#include <algorithm>

namespace Quillory::Sprigo::UI::Component {

void DataController::SetDatasource(DataSource value) {
    if (value == datasource_) return;
    datasource_ = std::move(value);
    OnDataSourceChanged.Invoke();
    Reset();
}

void DataController::SetSelectedIndex(int value) {
    if (value == selectedIndex_) return;
    selectedIndex_ = value;
    OnSelectedIndexChanged.Invoke();
    const bool inList = datasource_ && value >= 0 && value < static_cast<int>(datasource_->size());
    SetSelectedItem(inList ? (*datasource_)[value] : nullptr);
}

void DataController::SetSelectedItem(Item value) {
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
