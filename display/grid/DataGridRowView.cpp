/*
 * Draws one driver's row as a fixed set of text cells and a team colour bar. Awake builds the
 * cells once, Show swaps the row and binds to its value holders, and changes merely invalidate the
 * view. CommitProperties then rewrites all texts and colours from the current row, so no text is
 * cached in between.
 */
#include "display/grid/DataGridRowView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Built;

namespace {

std::string TextOf(const Timing::TimeVOPtr& cell) { return cell ? cell->Text() : std::string(); }
std::string TextOf(const Timing::CountVOPtr& cell) { return cell ? cell->Text() : std::string(); }

} // namespace

void DataGridRowView::Awake() {
    Built row = Built(gameObject()).Row(0, {.left = 4, .right = 6}).Size(0, "grid.row");
    row.Background("row.even");
    // Fetched after Background, which puts the image on the row; CommitProperties recolours it for
    // striping.
    background_ = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    const auto right = engine::TextAnchor::MiddleRight;
    cells_[Position] = &row.Cell("Position", "column.position").Label("", "cell", engine::TextAnchor::MiddleCenter);
    Built bar = row.Cell("TeamBar", "column.teamBar").Background("surface");
    teamBar_ = engine::Ref<engine::Image>(bar.object().GetComponent<engine::Image>());
    row.Cell("BarGap", 6);
    // The flexible cell takes the width that the fixed columns leave over.
    cells_[Driver] = &row.Cell("Driver", "column.driver").Flexible().Label("", "driver");
    cells_[Laps] = &row.Cell("Laps", 36).Label("", "cell", right);
    cells_[Gap] = &row.Cell("Gap", "column.time").Label("", "cell", right);
    cells_[Interval] = &row.Cell("Interval", "column.time").Label("", "cell", right);
    cells_[LastLap] = &row.Cell("LastLap", 80).Label("", "cell", right);
    cells_[BestLap] = &row.Cell("BestLap", 80).Label("", "cell", right);
    UIComponent::Awake();
}

void DataGridRowView::Show(std::shared_ptr<Timing::DriverDataVO> row, int index) {
    // Rebinding is needed only for a different row object. The index is stored either way, because
    // the same row can move to another line and change its stripe.
    if (row_ != row) {
        row_ = std::move(row);
        AddListeners();
    }
    index_ = index;
    Invalidate();
}

void DataGridRowView::AddListeners() {
    UIComponent::AddListeners();
    if (!row_) return;
    // The holders share one handler, since a commit redraws the whole line whichever value
    // changed.
    for (auto name : Timing::DriverDataVO::HolderNames())
        if (auto holder = row_->HolderByName(name)) Bind(holder, this, &DataGridRowView::Invalidate);
}

// Reads the row directly and not the labels, so the result is current even before the next commit.
std::string DataGridRowView::CellText(Column column) const {
    if (!row_) return {};
    const auto position = row_->Position();
    switch (column) {
    case Position:
        // A position label of zero or less is shown as blank.
        return position && position->PositionLabel() > 0 ? std::to_string(position->PositionLabel()) : "";
    case Driver: return position ? position->DriverLabel() : "";
    case Laps: return TextOf(row_->LapCount());
    case Gap: return TextOf(row_->Gap());
    case Interval: return TextOf(row_->Interval());
    case LastLap: return TextOf(row_->LapTime());
    case BestLap: return TextOf(row_->BestLapTime());
    case ColumnCount: break;
    }
    return {};
}

void DataGridRowView::CommitProperties() {
    UIComponent::CommitProperties();
    for (int column = 0; column < ColumnCount; ++column)
        if (cells_[column]) cells_[column]->SetText(CellText(static_cast<Column>(column)));
    const auto& theme = Built(gameObject()).theme();
    // Index 0 is even, so the first line takes the even colour.
    if (background_) background_->SetColor(theme.Colour(index_ % 2 ? "row.odd" : "row.even"));
    const auto position = row_ ? row_->Position() : nullptr;
    // Without a row or position the bar returns to the colour Awake gave it, so a reused view
    // keeps no earlier team's colour.
    if (teamBar_) teamBar_->SetColor(position ? engine::Color(position->TeamColor()) : theme.Colour("surface"));
}

} // namespace Korvane::Display
