#include "display/grid/DataCell.h"

namespace Korvane::Display {

DataCell& DataCell::SetData(Timing::CellHolderPtr value) {
    // The same cell object, not an equal one: listeners hang on the held object itself.
    if (value == data_) return *this;
    data_ = std::move(value);
    if (Listening()) AddListeners();
    Invalidate();
    return *this;
}

void DataCell::AddListeners() {
    Cell::AddListeners();
    if (data_) Bind(data_, this, &DataCell::HandleDataChanged);
}

void DataCell::CommitProperties() {
    Cell::CommitProperties();
    UpdateUI();
}

void DataCell::OnDestroy() {
    data_ = nullptr;
    Cell::OnDestroy();
}

} // namespace Korvane::Display
