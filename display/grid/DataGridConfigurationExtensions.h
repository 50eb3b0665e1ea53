// Lists over a grid configuration's columns: every column once (top level, then multi-column
// children), their column names (filters not applied: a tab registers these with the row builders),
// the multi-columns and their children.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "display/grid/MultiColumnConfiguration.h"

#include <vector>

namespace Korvane::Display::DataGridConfigurationExtensions {

std::vector<ColumnConfigurationPtr> GetAllColumns(const DataGridConfiguration* configuration);
std::vector<Timing::ColumnName> GetAllColumnNames(const DataGridConfiguration* configuration);
std::vector<std::shared_ptr<MultiColumnConfiguration>> GetMultiColumns(const DataGridConfiguration* configuration);
std::vector<ColumnConfigurationPtr> GetChildColumns(const DataGridConfiguration* configuration);

} // namespace Korvane::Display::DataGridConfigurationExtensions
