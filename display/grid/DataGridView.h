// The leaderboard grid: a header and one line per car of the page's rows, in row order, following
// every change of the list and of its cells. Row objects are kept and reused as the list changes.
#pragma once

#include "display/grid/DataGridRowView.h"
#include "model/DriverDataModel.h"

#include <vector>

namespace Korvane::Display {

class DataGridView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_INJECT(DriverDataModel))

public:
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

    // The shown car lines, top to bottom.
    std::vector<DataGridRowView*> Rows() const;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    std::unique_ptr<Quillory::Sprigo::UI::Builder::Built> rows_;
    std::vector<engine::Ref<DataGridRowView>> views_;
    std::size_t shown_ = 0;
};

} // namespace Korvane::Display
