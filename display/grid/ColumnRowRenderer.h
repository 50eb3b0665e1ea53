// A horizontal strip of a grid (the header or a data row): it holds the grid's configuration, asks
// the column filters which columns to show, builds one cell per shown column into its container, and
// keeps those cells in step with the configuration's relayed column changes. Filters are asked only
// when the strip is built.
#pragma once

#include "display/filters/FilterContext.h"
#include "display/grid/ColumnContainer.h"
#include "display/grid/DataGridConfiguration.h"

namespace Korvane::Display {

class ColumnRowRenderer : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_OPTIONAL(ColumnFilterContext))

public:
    std::shared_ptr<FilterContext> ColumnFilterContext;

    const DataGridConfigurationPtr& Configuration() const { return configuration_; }
    bool HasConfiguration() const { return configuration_ && !configuration_->Columns.empty(); }
    // Another configuration: listens to it instead and builds the cells again.
    ColumnRowRenderer& SetConfiguration(DataGridConfigurationPtr value);
    ColumnContainer* Container() const { return container_.Get(); }

    void Populate();

protected:
    void Awake() override;
    void AddListeners() override;
    void OnDestroy() override;
    // The cell of one column, made under `parent`; none to leave the column out.
    virtual Cell* GetColumn(ColumnConfiguration& column, engine::GameObject& parent) = 0;
    // The row holder a rebound column reads from (none for the header).
    virtual Timing::CellHolderPtr RowData() const { return nullptr; }
    void Repopulate(ColumnConfiguration* columnId, ColumnConfiguration* configuration);
    void Rebind(ColumnConfiguration* columnId, ColumnConfiguration* column);
    std::vector<Cell*> GetColumns(const std::vector<ColumnConfiguration*>& columns);

private:
    DataGridConfigurationPtr configuration_;
    engine::Ref<ColumnContainer> container_;
};

} // namespace Korvane::Display
