#include "display/grid/DataGridView.h"

#include "engine/canvas/Text.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void DataGridView::Awake() {
    Built view = Built(gameObject()).Background("background");
    Built header = view.Child("Header", Anchor::TopBar, "grid.header").Background("surface");
    header.Row(0, {.left = 4, .right = 6});
    const auto right = engine::TextAnchor::MiddleRight;
    header.Cell("Position", "column.position").Label("POS", "header", engine::TextAnchor::MiddleCenter);
    header.Cell("TeamBar", "column.teamBar");
    header.Cell("BarGap", 6);
    header.Cell("Driver", "column.driver").Flexible().Label("DRIVER", "header");
    header.Cell("Laps", 36).Label("LAPS", "header", right);
    header.Cell("Gap", "column.time").Label("GAP", "header", right);
    header.Cell("Interval", "column.time").Label("INT", "header", right);
    header.Cell("LastLap", 80).Label("LAST", "header", right);
    header.Cell("BestLap", 80).Label("BEST", "header", right);
    rows_ = std::make_unique<Built>(view.ScrollList("Rows", {.top = 40}, 1));
    UIComponent::Awake();
}

void DataGridView::AddListeners() {
    UIComponent::AddListeners();
    if (DriverDataModel) Bind(DriverDataModel->OnDriverData2Changed, this, &DataGridView::Invalidate);
}

std::vector<DataGridRowView*> DataGridView::Rows() const {
    std::vector<DataGridRowView*> rows;
    for (std::size_t i = 0; i < shown_; ++i) rows.push_back(views_[i].Get());
    return rows;
}

void DataGridView::CommitProperties() {
    UIComponent::CommitProperties();
    const auto list = DriverDataModel ? DriverDataModel->DriverData2() : nullptr;
    std::size_t index = 0;
    if (list && rows_) {
        for (const auto& holder : *list) {
            auto driver = std::dynamic_pointer_cast<Timing::DriverDataVO>(holder ? holder->Value() : nullptr);
            if (!driver) continue;
            if (index == views_.size()) {
                Built line = rows_->Child("Row" + std::to_string(index), Anchor::InLayout);
                views_.emplace_back(&line.Add<DataGridRowView>());
            }
            views_[index]->gameObject().SetActive(true);
            views_[index]->Show(driver, static_cast<int>(index));
            ++index;
        }
    }
    for (std::size_t i = index; i < views_.size(); ++i) views_[i]->gameObject().SetActive(false);
    shown_ = index;
}

} // namespace Korvane::Display
