/*
 * Flattens a grid configuration's two column levels into plain lists. GetMultiColumns picks the
 * multi-columns, GetChildColumns joins their children, and GetAllColumns merges those with the top
 * level for GetAllColumnNames to read. A null configuration gives an empty list throughout.
 */
#include "display/grid/DataGridConfigurationExtensions.h"

#include <algorithm>

namespace Korvane::Display::DataGridConfigurationExtensions {

std::vector<ColumnConfigurationPtr> GetAllColumns(const DataGridConfiguration* configuration) {
    std::vector<ColumnConfigurationPtr> columns;
    if (!configuration) return columns;
    // Compares pointers, so one column object used in two places is listed once, while two objects
    // with equal settings both stay. Columns A, B and a multi-column M holding B and C give A, B,
    // M, C.
    auto addOnce = [&](const ColumnConfigurationPtr& column) {
        if (column && std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    };
    for (const auto& column : configuration->Columns)
        addOnce(column);
    // An empty child entry is skipped rather than failing the whole list.
    for (const auto& child : GetChildColumns(configuration))
        addOnce(child);
    return columns;
}

std::vector<Timing::ColumnName> GetAllColumnNames(const DataGridConfiguration* configuration) {
    std::vector<Timing::ColumnName> names;
    for (const auto& column : GetAllColumns(configuration))
        names.push_back(column->ColumnName());
    return names;
}

std::vector<std::shared_ptr<MultiColumnConfiguration>> GetMultiColumns(const DataGridConfiguration* configuration) {
    std::vector<std::shared_ptr<MultiColumnConfiguration>> multi;
    if (!configuration) return multi;
    for (const auto& column : configuration->Columns)
        if (auto m = std::dynamic_pointer_cast<MultiColumnConfiguration>(column)) multi.push_back(std::move(m));
    return multi;
}

// Goes one level down and keeps empty and repeated entries; GetAllColumns drops those.
std::vector<ColumnConfigurationPtr> GetChildColumns(const DataGridConfiguration* configuration) {
    std::vector<ColumnConfigurationPtr> children;
    for (const auto& multi : GetMultiColumns(configuration))
        children.insert(children.end(), multi->Columns.begin(), multi->Columns.end());
    return children;
}

} // namespace Korvane::Display::DataGridConfigurationExtensions
