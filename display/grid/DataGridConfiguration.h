// A data grid as authored data: its columns left to right, a rendering filter per column, the row
// prototype per row-value class and the selection rules. While enabled it relays its top-level
// columns' changes to the rows and headers built from it.
#pragma once

#include "display/filters/Filter.h"
#include "display/grid/ColumnConfiguration.h"
#include "display/grid/RowConfiguration.h"
#include "display/grid/SelectionMode.h"
#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Display {

class DataGridConfiguration : public engine::Asset {
public:
    ColumnChangeEvent OnColumnConfigurationChanged;
    engine::Event<bool> OnRequireSelectionChanged;
    engine::Event<int> OnMaxSelectionsChanged;
    ColumnChangeEvent OnColumnBindingChanged;

    std::string AssetID;
    // Entries may be empty.
    std::vector<ColumnConfigurationPtr> Columns;
    // Parallel to Columns; a missing or empty entry shows its column.
    std::vector<FilterPtr> ColumnFilters;
    std::vector<std::shared_ptr<RowConfiguration>> Rows;
    Display::SelectionMode SelectionMode = Display::SelectionMode::Normal;

    DataGridConfiguration() = default;
    DataGridConfiguration(const DataGridConfiguration&) = delete;
    DataGridConfiguration& operator=(const DataGridConfiguration&) = delete;
    ~DataGridConfiguration() override;

    bool RequireSelection() const { return _requireSelection; }
    int MaxSelections() const { return _maxSelections; }
    DataGridConfiguration& SetRequireSelection(bool value);
    DataGridConfiguration& SetMaxSelections(int value);

    // The first row configuration whose DataType is the short class name; none (logged) otherwise.
    std::shared_ptr<RowConfiguration> GetRowConfiguration(std::string_view dataType) const;
    // Whether column `index` is shown in the context: without a filter entry it is.
    bool IsColumnShown(std::size_t index, const FilterContext& context) const;

    // Subscribe to and unsubscribe from the top-level columns; loading enables the asset.
    void AddListeners();
    void RemoveListeners();
    bool ListenersAdded() const { return _listening; }

    std::string ToString() const;

private:
    void HandleConfigChanged(ColumnConfiguration* columnId, ColumnConfiguration* config);
    void HandleIndexChanged(ColumnConfiguration* sender, int index);

    bool _requireSelection = false;
    int _maxSelections = -1;
    bool _listening = false;
    // What AddListeners subscribed to, so a later change of Columns unsubscribes the right ones.
    std::vector<ColumnConfigurationPtr> _subscribed;
};

using DataGridConfigurationPtr = std::shared_ptr<DataGridConfiguration>;

} // namespace Korvane::Display
