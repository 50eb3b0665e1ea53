// The table of a session page's tabs: a header strip and one row per holder of its data, made from the
// row prototype the configuration names for the holder value's class, kept across updates by holder
// identity and ordered by the values' Order. It owns the rows' selection under the configuration's
// rules and reports it; the tab turns that into selection messages and hands the model's selection
// back. Tabs set the configuration first, then the data, then the selection.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "display/grid/DataGridHeader.h"
#include "display/grid/GridSelection.h"
#include "display/grid/Row.h"
#include "model/DriverMessages.h"

#include <optional>
#include <vector>

namespace Korvane::Display {

class DataGrid : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(ColumnFilterContext),
                      VELLOCH_HANDLERS(HandleRowOnIsSelectedChanged))

public:
    // What the column filters judge; handed to the header and the rows.
    std::shared_ptr<FilterContext> ColumnFilterContext;

    static constexpr float DEFAULT_HEADER_HEIGHT = 40;
    static constexpr float DEFAULT_ROW_HEIGHT = 33;
    // A separator row's height.
    static constexpr float SEPARATOR_HEIGHT = 3;

    // The selection list after each change; the count when it or its presence changed.
    engine::Event<const GridSelection::Items&>& OnSelectedItemsChanged() { return selection_.OnSelectedItemsChanged; }
    engine::Event<std::optional<int>>& OnSelectionsChanged() { return selection_.OnSelectionsChanged; }

    const DataGridConfigurationPtr& Configuration() const { return configuration_; }
    bool HasConfiguration() const { return configuration_ && !configuration_->Columns.empty(); }
    DataGrid& SetConfiguration(DataGridConfigurationPtr value);
    // Rows for new holders, none for holders that left, the rest reordered; no list keeps every row.
    virtual DataGrid& SetData(const Timing::RowList* list);
    DataGrid& SetData(const Timing::RowList& list) { return SetData(&list); }
    const Timing::RowList& Data() const { return data_; }

    float HeaderHeight() const { return headerHeight_; }
    DataGrid& SetHeaderHeight(float value);
    float RowHeight() const { return rowHeight_; }
    DataGrid& SetRowHeight(float value);

    int MaxSelections() const { return HasConfiguration() ? configuration_->MaxSelections() : -1; }
    Display::SelectionMode SelectionMode() const {
        return HasConfiguration() ? configuration_->SelectionMode : Display::SelectionMode::Normal;
    }
    bool RequireSelection() const { return HasConfiguration() && configuration_->RequireSelection(); }
    bool CanSelect() const { return selection_.CanSelect(); }
    std::optional<int> Selections() const { return selection_.Selections(); }
    const GridSelection::Items& SelectedItems() const { return selection_.SelectedItems(); }
    DataGrid& SetSelectedItems(const GridSelection::Items& items);

    // One row per shown holder, in creation order.
    const std::vector<Row*>& Rows() const { return rows_; }
    // The rows top to bottom.
    std::vector<Row*> OrderedRows() const;
    DataGridHeader* Header() const { return header_.Get(); }
    // A legend under the rows, in their scrolled column (made with the grid when it is not made yet).
    DataGrid& AddLegend();
    // The row showing the holder; none without one.
    Row* GetRowUsing(const Timing::CellHolderPtr& holder) const;

    void HandleRowOnIsSelectedChanged(const Timing::DriversDeSelectedMessage& message);

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;
    virtual void UpdateUI();

private:
    Row* CreateRowFor(const Timing::CellHolderPtr& holder);
    void RemoveRowFor(const Timing::CellHolderPtr& holder, std::vector<Row*>& removed);
    void HandleRowSelected(Row* row);
    void ReArrange();
    void SyncSelectionRules();
    void SizeRow(Row& row) const;
    void Listen(Row& row);
    void StopListening(Row& row);

    DataGridConfigurationPtr configuration_;
    Timing::RowList data_;
    std::vector<Row*> rows_;
    std::vector<std::pair<Row*, Quillory::Common::Behaviour::BindingToken>> rowListeners_;
    GridSelection selection_;
    float headerHeight_ = DEFAULT_HEADER_HEIGHT;
    float rowHeight_ = DEFAULT_ROW_HEIGHT;
    engine::Ref<DataGridHeader> header_;
    engine::Ref<engine::GameObject> content_;
    engine::Ref<engine::GameObject> body_;
    bool withLegend_ = false;
    engine::Ref<engine::GameObject> legend_;
};

} // namespace Korvane::Display
