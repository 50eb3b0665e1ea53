/*
 * Selects and orders what a legend explains, without touching any display object. ColumnsOf
 * flattens the grid's columns into keys and matches them to the catalogue, StatesOf gathers the
 * states of that result, and Rows and Place give the grid arithmetic for the general states.
 */
#include "display/legend/LegendContent.h"

#include "display/grid/MultiColumnConfiguration.h"

#include <algorithm>
#include <set>

namespace Korvane::Display {

namespace {

void Keys(const ColumnConfigurationPtr& column, std::vector<std::string>& keys) {
    if (!column) return;
    if (auto multi = std::dynamic_pointer_cast<MultiColumnConfiguration>(column)) {
        // Records that a child is present, not that it gave a key: a multi-column whose children
        // have no keys adds nothing.
        bool any = false;
        for (const auto& child : multi->Columns)
            if (child) {
                Keys(child, keys);
                any = true;
            }
        if (any) return;
        // Without children it stands for itself, by its own key (its current child's would be none).
        if (!multi->ColumnConfiguration::GetColumnNameKey().empty()) keys.push_back(multi->ColumnConfiguration::GetColumnNameKey());
        return;
    }
    if (!column->GetColumnNameKey().empty()) keys.push_back(column->GetColumnNameKey());
}

} // namespace

std::vector<LegendDescriptorAssetPtr> LegendContent::ColumnsOf(const DataGridConfiguration* grid, const LegendAssets& assets) {
    std::vector<LegendDescriptorAssetPtr> shown;
    if (!grid) return shown;
    std::vector<std::string> keys;
    for (const auto& column : grid->Columns)
        Keys(column, keys);
    std::set<std::string> seen;
    for (const auto& key : keys) {
        // Keys A, B, A give A, B, each at its first position. If the catalogue repeats a key, its
        // first entry is used.
        if (!seen.insert(key).second) continue;
        auto found = std::find_if(assets.Columns.begin(), assets.Columns.end(),
                                  [&](const LegendDescriptorAssetPtr& a) { return a && a->ColumnNameKey == key; });
        if (found != assets.Columns.end()) shown.push_back(*found);
    }
    return shown;
}

// Columns must hold no null entries, which ColumnsOf ensures. States count as the same when bundle
// and title match, and the first one met is kept.
std::vector<StateDescriptorPtr> LegendContent::StatesOf(const std::vector<LegendDescriptorAssetPtr>& columns) {
    std::vector<StateDescriptorPtr> states;
    std::set<std::string> seen; // a state several columns use is explained once
    for (const auto& column : columns)
        for (const auto& state : column->columnStates)
            if (state && seen.insert(state->ResourceBundle + "/" + state->Title).second) states.push_back(state);
    return states;
}

// Rounds up: five states in two columns give (5 + 2 - 1) / 2 = 3 rows.
int LegendContent::Rows(int states, int columns) {
    columns = std::max(columns, 1);
    return states <= 0 ? 0 : (states + columns - 1) / columns;
}

// Both results count from zero: index 4 in two columns is row 2, column 0. Raising columns to at
// least one avoids a division by zero.
LegendCell LegendContent::Place(int index, int columns) {
    columns = std::max(columns, 1);
    return {index / columns, index % columns};
}

} // namespace Korvane::Display
