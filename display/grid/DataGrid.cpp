/*
 * Shows a list of holders as rows, reusing the row of a holder that stays in the list. SetData
 * compares the new list with the stored one, removes and creates rows, then orders them by list
 * position; it needs the configuration and the content made in Awake, or no row can be created.
 * Selection runs in a circle: a row's change goes to selection_, which applies the rules, and the
 * invalidated grid writes the result back to its rows in UpdateUI. Setters likewise only store and
 * invalidate.
 */
#include "display/grid/DataGrid.h"

#include "display/legend/LegendComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/utils/TypeName.h"
#include "ui/builder/Built.h"

#include <algorithm>

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// Compares the holder pointers, so two holders with equal values still count as different rows.
bool Contains(const Timing::RowList& list, const Timing::CellHolderPtr& holder) {
    return std::find(list.begin(), list.end(), holder) != list.end();
}

// The class name without its namespaces ("DriverDataVO"), as row configurations name it.
std::string ShortClassName(const Quillory::Common::Model::VO::ValueObject& value) {
    // Cuts after the last dot: "A.B.DriverDataVO" gives "DriverDataVO", and a name without a dot
    // is returned whole.
    const std::string name = Velloch::Util::TypeNameOf(value);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void Drop(engine::GameObject& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    engine::Object::Destroy(object);
}

} // namespace

void DataGrid::Awake() {
    Built grid = Built(gameObject()).Background("background");
    Built header = grid.Child("Header", Anchor::TopBar, headerHeight_);
    header_ = engine::Ref<DataGridHeader>(&header.Add<DataGridHeader>());
    // The list starts where the header bar ends, so both must use the same height.
    Built content = grid.ScrollList("Body", {.top = headerHeight_});
    content_ = engine::Ref<engine::GameObject>(&content.object());
    body_ = engine::Ref<engine::GameObject>(content.object().parent());
    // Catches up on an AddLegend call made before the content existed.
    if (withLegend_) AddLegend();
    UIComponent::Awake();
}

DataGrid& DataGrid::AddLegend() {
    // Before Awake this flag is all that is kept. Once the legend exists, further calls change
    // nothing.
    withLegend_ = true;
    // The rows take the first places of the column, so the legend stays after them.
    if (content_ && !legend_) legend_ = &Built(*content_).Cell("Legend").Add<LegendComponent>().gameObject();
    return *this;
}

void DataGrid::AddListeners() {
    UIComponent::AddListeners();
    // Starts from an empty list so that the current rows get one entry each; rows made later,
    // while the grid is active, are added by CreateRowFor.
    rowListeners_.clear();
    for (Row* row : rows_)
        Listen(*row);
}

void DataGrid::OnDestroy() {
    rowListeners_.clear();
    rows_.clear();
    configuration_ = nullptr;
    UIComponent::OnDestroy();
}

void DataGrid::Listen(Row& row) {
    rowListeners_.emplace_back(&row, Bind(row.OnIsSelectedChanged, this, &DataGrid::HandleRowSelected));
}

void DataGrid::StopListening(Row& row) {
    for (auto it = rowListeners_.begin(); it != rowListeners_.end(); ++it)
        if (it->first == &row) {
            // The token has to be released before its entry is erased. The erase invalidates the
            // iterator, hence the return straight after.
            Unbind(it->second);
            rowListeners_.erase(it);
            return;
        }
}

DataGrid& DataGrid::SetConfiguration(DataGridConfigurationPtr value) {
    if (!Change(configuration_, std::move(value))) return *this;
    // Copied at once rather than at the next commit, so that a selection set right after the
    // configuration already meets its rules.
    SyncSelectionRules();
    Invalidate();
    return *this;
}

void DataGrid::SyncSelectionRules() {
    // Without a configuration, or with one that has no columns, these are -1 and Normal.
    selection_.MaxSelections = MaxSelections();
    selection_.SelectionMode = SelectionMode();
}

DataGrid& DataGrid::SetHeaderHeight(float value) {
    if (!Change(headerHeight_, value)) return *this;
    Invalidate();
    return *this;
}

DataGrid& DataGrid::SetRowHeight(float value) {
    if (!Change(rowHeight_, value)) return *this;
    Invalidate();
    return *this;
}

Row* DataGrid::GetRowUsing(const Timing::CellHolderPtr& holder) const {
    for (Row* row : rows_)
        if (row->Data() == holder) return row;
    return nullptr;
}

DataGrid& DataGrid::SetData(const Timing::RowList* list) {
    try {
        if (!list || *list == data_) return *this;
        std::vector<Row*> removed;
        bool changed = false;
        // Going from A, B, C to C, A, D removes B's row, creates D's and keeps the other two.
        // Removed rows are only collected here; their objects are dropped once data_ holds the new
        // list.
        for (const auto& holder : data_)
            if (!Contains(*list, holder)) {
                RemoveRowFor(holder, removed);
                changed = true;
            }
        for (const auto& holder : *list) {
            // data_ is still the old list here, so this test finds the holders that are new;
            // assigning it earlier would leave no row to create.
            if (!holder || Contains(data_, holder)) continue;
            changed = true;
            try {
                if (Row* row = CreateRowFor(holder)) rows_.push_back(row);
            } catch (const std::exception& e) {
                engine::Log::Error("[{0}] CreateRowsFor({1}) Error={2}", ToString(), holder->Value() ? holder->Value()->ToString() : "null", e.what());
            }
        }
        data_ = *list;
        for (Row* row : removed)
            Drop(row->gameObject());
        // Rows are children of the content from their making: added or not, they only need ordering.
        if (changed || !data_.empty()) ReArrange();
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] SetDataSource() Error={1}", ToString(), e.what());
    }
    return *this;
}

void DataGrid::RemoveRowFor(const Timing::CellHolderPtr& holder, std::vector<Row*>& removed) {
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](Row* row) { return row->Data() == holder; });
    // A holder may have no row, for instance when the configuration names none for its class.
    if (found == rows_.end()) return;
    StopListening(**found);
    removed.push_back(*found);
    rows_.erase(found);
}

Row* DataGrid::CreateRowFor(const Timing::CellHolderPtr& holder) {
    try {
        // The throw is caught below in this same method, so a missing part ends as a log line and
        // no row. A class without a row configuration is skipped without a log line.
        if (!configuration_ || !holder || !holder->Value() || !content_)
            throw std::runtime_error("DataGrid Configuration or item was null");
        auto rowConfiguration = configuration_->GetRowConfiguration(ShortClassName(*holder->Value()));
        if (!rowConfiguration) return nullptr;
        Row* row = rowConfiguration->GetRowInstance(configuration_, holder, *content_, ColumnFilterContext);
        if (!row) return nullptr;
        SizeRow(*row);
        // Set before Listen, so that giving the row its starting state does not come back through
        // HandleRowSelected as if it were a click.
        row->SetIsSelected(std::find(SelectedItems().begin(), SelectedItems().end(), holder) != SelectedItems().end());
        // While the grid is inactive the row stays unbound; AddListeners binds whatever is in
        // rows_.
        if (isActiveAndEnabled()) Listen(*row);
        return row;
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] CreateRowFor({1}) Error={2}", ToString(), holder && holder->Value() ? holder->Value()->ToString() : "null", e.what());
        return nullptr;
    }
}

void DataGrid::SizeRow(Row& row) const {
    // A row prototype may come without a layout element, so one is added on first sizing. UpdateUI
    // calls this again, which is how a new row height reaches existing rows.
    auto* element = row.gameObject().GetComponent<engine::LayoutElement>();
    if (!element) element = &row.gameObject().AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(dynamic_cast<SeparatorRow*>(&row) ? SEPARATOR_HEIGHT : rowHeight_);
}

std::vector<Row*> DataGrid::OrderedRows() const {
    // In the order of the data, which the row lists keep by Order: a car the feed has not classified
    // yet has Order 0 but belongs at the bottom, where the list has it.
    std::vector<std::pair<std::size_t, Row*>> ranked;
    ranked.reserve(rows_.size());
    for (Row* row : rows_)
        ranked.emplace_back(static_cast<std::size_t>(std::find(data_.begin(), data_.end(), row->Data()) - data_.begin()), row);
    // With data C, A, D and rows created as A, C, D the ranks are 1, 0, 2, giving C, A, D. A row
    // whose holder is not in data_ ranks at data_.size(), so it goes last, and ties keep creation
    // order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first < b.first;
    });
    std::vector<Row*> ordered;
    ordered.reserve(ranked.size());
    for (const auto& [index, row] : ranked)
        ordered.push_back(row);
    return ordered;
}

void DataGrid::ReArrange() {
    try {
        // Rows take positions from 0 upward, which leaves the legend behind them. The index
        // advances in both branches, and a row already in place is not moved.
        int index = 0;
        for (Row* row : OrderedRows())
            if (row->gameObject().GetSiblingIndex() != index) row->gameObject().SetSiblingIndex(index++);
            else ++index;
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] ReArrange() Error={1}", ToString(), e.what());
    }
}

DataGrid& DataGrid::SetSelectedItems(const GridSelection::Items& items) {
    if (selection_.SetSelectedItems(items)) Invalidate();
    return *this;
}

void DataGrid::HandleRowSelected(Row* row) {
    if (!row) return;
    engine::Log::Info("[{0}] HandleRowOnIsSelectedChanged({1}) IsSelected={2}", ToString(),
                      row->Data() && row->Data()->Value() ? row->Data()->Value()->ToString() : "null", row->IsSelected());
    // The row already carries its new state at this point; selection_ decides whether it stands.
    selection_.HandleRowSelected(row->Data(), row->IsSelected());
    // A refused click shows the unchanged selection again.
    Invalidate();
}

void DataGrid::HandleRowOnIsSelectedChanged(const Timing::DriversDeSelectedMessage& message) {
    // A message without a driver is ignored, and the rows are refreshed only when the selection
    // really changed.
    if (message.Driver && selection_.Deselect(message.Driver.get())) Invalidate();
}

void DataGrid::CommitProperties() {
    UIComponent::CommitProperties();
    UpdateUI();
}

void DataGrid::UpdateUI() {
    // Read again at each commit, since the configuration's limits may have changed since it was
    // set.
    SyncSelectionRules();
    if (auto* header = header_.Get()) {
        // The context must be in place before SetConfiguration, which builds the header cells and
        // asks the filters then. A context the header already has is kept.
        if (!header->ColumnFilterContext) header->ColumnFilterContext = ColumnFilterContext;
        header->SetConfiguration(configuration_);
    }
    for (Row* row : rows_) {
        const auto& selected = SelectedItems();
        row->SetIsSelected(std::find(selected.begin(), selected.end(), row->Data()) != selected.end());
        SizeRow(*row);
    }
}

} // namespace Korvane::Display
