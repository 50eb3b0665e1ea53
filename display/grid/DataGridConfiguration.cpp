/*
 * Holds a grid's selection rules, answers lookups for rows and column filters, and passes column
 * events on as its own. AddListeners records what it subscribed to in _subscribed, and
 * RemoveListeners works from that record, so the two must treat a column the same way. A column
 * added to Columns later is not relayed until AddListeners runs again.
 */
#include "display/grid/DataGridConfiguration.h"

#include "engine/core/Log.h"
#include "framework/values/Equality.h"

namespace Korvane::Display {

using Quillory::Common::Model::Change;

// The columns are shared and can outlive this object, while their events hold a raw pointer to it.
DataGridConfiguration::~DataGridConfiguration() {
    RemoveListeners();
}

DataGridConfiguration& DataGridConfiguration::SetRequireSelection(bool value) {
    Change(_requireSelection, value, OnRequireSelectionChanged);
    return *this;
}

DataGridConfiguration& DataGridConfiguration::SetMaxSelections(int value) {
    Change(_maxSelections, value, OnMaxSelectionsChanged);
    return *this;
}

std::shared_ptr<RowConfiguration> DataGridConfiguration::GetRowConfiguration(std::string_view dataType) const {
    for (const auto& row : Rows)
        if (row && row->DataType == dataType) return row;
    engine::Log::Error("[{0}] GetRowConfiguration({1}) Error={2}", ToString(), dataType,
                       "suitable row config not found");
    return nullptr;
}

bool DataGridConfiguration::IsColumnShown(std::size_t index, const FilterContext& context) const {
    // With three columns and one filter entry, indexes 1 and 2 are past the end and count as
    // shown.
    if (index >= ColumnFilters.size() || !ColumnFilters[index]) return true;
    return ColumnFilters[index]->AllowRendering(context);
}

void DataGridConfiguration::AddListeners() {
    // Makes a repeated call start afresh instead of subscribing twice to the same columns.
    RemoveListeners();
    for (const auto& column : Columns) {
        // Keeps null out of _subscribed, which RemoveListeners dereferences unchecked.
        if (!column) continue;
        column->OnConfigChanged.AddListener(this, &DataGridConfiguration::HandleConfigChanged);
        if (auto* indexed = dynamic_cast<IndexedColumnConfiguration*>(column.get()))
            indexed->OnIndexChanged.AddListener(this, &DataGridConfiguration::HandleIndexChanged);
        _subscribed.push_back(column);
    }
    _listening = true;
}

void DataGridConfiguration::RemoveListeners() {
    for (const auto& column : _subscribed) {
        column->OnConfigChanged.RemoveListener(this, &DataGridConfiguration::HandleConfigChanged);
        if (auto* indexed = dynamic_cast<IndexedColumnConfiguration*>(column.get()))
            indexed->OnIndexChanged.RemoveListener(this, &DataGridConfiguration::HandleIndexChanged);
    }
    _subscribed.clear();
    _listening = false;
}

std::string DataGridConfiguration::ToString() const {
    return AssetID.empty() ? std::string("DataGridConfiguration") : AssetID;
}

void DataGridConfiguration::HandleConfigChanged(ColumnConfiguration* columnId, ColumnConfiguration* config) {
    OnColumnConfigurationChanged.Invoke(columnId, config);
}

void DataGridConfiguration::HandleIndexChanged(ColumnConfiguration* sender, int) {
    // The event takes two columns, so the sender fills both places and the new index is dropped.
    OnColumnBindingChanged.Invoke(sender, sender);
}

} // namespace Korvane::Display
