/*
 * Derives the row height from the space the grid has. FitRowHeight runs before the base class
 * takes new data and again before each UpdateUI, so rows are laid out with the current height;
 * LateUpdate invalidates the grid when its observed height changed.
 */
#include "display/grid/AutoSizeDataGrid.h"

#include "model/rows/DriverDataVO.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Display {

namespace {

// An empty holder, or one without a value, counts as a full row.
bool IsSeparator(const Timing::CellHolderPtr& holder) {
    return holder && std::dynamic_pointer_cast<Timing::SeparatorLineVO>(holder->Value());
}

} // namespace

std::optional<float> AutoSizeDataGrid::SharedRowHeight(float height, float headerHeight, float footerHeight, int rows,
                                                       int shortRows, float shortRowsHeight) {
    const int fullRows = rows - shortRows;
    if (fullRows <= 0) return std::nullopt;
    // For example 500 high, header 40, footer 76 and 12 rows, 2 of them short and 24 together: 360
    // / 10 gives 36 each.
    const float share = (height - headerHeight - footerHeight - shortRowsHeight) / static_cast<float>(fullRows);
    // Checked before the clamp, because std::max would pass a NaN through.
    if (!std::isfinite(share)) return std::nullopt;
    return std::max(share, 0.0f);
}

AutoSizeDataGrid& AutoSizeDataGrid::SetFooterHeight(float value) {
    if (!Change(footerHeight_, value)) return *this;
    Invalidate();
    return *this;
}

void AutoSizeDataGrid::FitRowHeight(const Timing::RowList& list) {
    const int separators = static_cast<int>(std::count_if(list.begin(), list.end(), IsSeparator));
    if (auto height = SharedRowHeight(ObservedHeight(), HeaderHeight(), footerHeight_, static_cast<int>(list.size()),
                                      separators, static_cast<float>(separators) * SEPARATOR_HEIGHT))
        SetRowHeight(*height);
}

DataGrid& AutoSizeDataGrid::SetData(const Timing::RowList* list) {
    if (list) FitRowHeight(*list);
    return DataGrid::SetData(list);
}

void AutoSizeDataGrid::UpdateUI() {
    FitRowHeight(Data());
    DataGrid::UpdateUI();
}

void AutoSizeDataGrid::LateUpdate() {
    DataGrid::LateUpdate();
    const float before = ObservedHeight();
    UpdateObservedSize();
    if (ObservedHeight() != before) Invalidate();
}

} // namespace Korvane::Display
