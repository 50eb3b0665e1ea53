// The leaderboard grid: a header and one line per car of the page's rows, in row order, following
// every change of the list and of its cells. Row objects are kept and reused as the list changes.
// A tab hands it its configuration, rows and selection; until it does, it shows the model's rows.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "display/grid/DataGridRowView.h"
#include "model/DriverDataModel.h"

#include <vector>

namespace Korvane::Display {

class DataGridView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_INJECT(DriverDataModel))

public:
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

    const DataGridConfigurationPtr& Configuration() const { return configuration_; }
    void SetConfiguration(DataGridConfigurationPtr configuration);
    void SetData(Timing::RowListPtr rows);
    const Timing::RowList& SelectedItems() const { return selected_; }
    void SetSelectedItems(Timing::RowList selected);

    // The shown car lines, top to bottom.
    std::vector<DataGridRowView*> Rows() const;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    DataGridConfigurationPtr configuration_;
    Timing::RowListPtr data_;
    bool handed_ = false;
    Timing::RowList selected_;
    std::unique_ptr<Quillory::Sprigo::UI::Builder::Built> rows_;
    std::vector<engine::Ref<DataGridRowView>> views_;
    std::size_t shown_ = 0;
};

} // namespace Korvane::Display
