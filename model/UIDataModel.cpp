/*
 * Keeps one column list per handle and a bit set derived from those lists, so asking for a column
 * is a single bit test.
 */
#include "model/UIDataModel.h"

#include <algorithm>

namespace Korvane::Timing {

namespace {
bool InRange(ColumnName column) {
    const auto index = static_cast<int>(column);
    // Guards the bit set, whose set and test throw on an index outside its size.
    return index >= 0 && index < ColumnCount;
}
} // namespace

void UIDataModel::RegisterActiveColumns(const void* handle, std::span<const ColumnName> columns) {
    UnregisterActiveColumns(handle);
    _registeredColumns.push_back({handle, std::vector<ColumnName>(columns.begin(), columns.end())});
    for (ColumnName column : columns)
        if (InRange(column)) _activeColumns.set(static_cast<std::size_t>(column));
}

void UIDataModel::UnregisterActiveColumns(const void* handle) {
    std::erase_if(_registeredColumns, [&](const Entry& entry) { return entry.handle == handle; });
    // Handles may share a column, so the bits are rebuilt: with lists {A, B} and {B}, dropping the
    // first must leave B set.
    _activeColumns.reset();
    for (const Entry& entry : _registeredColumns)
        for (ColumnName column : entry.columns)
            if (InRange(column)) _activeColumns.set(static_cast<std::size_t>(column));
}

bool UIDataModel::IsActiveColumn(ColumnName column) const {
    return InRange(column) && _activeColumns.test(static_cast<std::size_t>(column));
}

} // namespace Korvane::Timing
