/*
 * Draws a driver's row and keeps it current while its data object is attached. PopulateUI pushes
 * each value through the same handlers that single changes use, and the bindings in rowBindings_
 * lead back to a redraw or, for a new tyre history, straight to the stint cells.
 */
#include "pages/tyrehistory/TyreHistoryItemRenderer.h"

#include "pages/tyrehistory/StintCell.h"

namespace Korvane {

std::shared_ptr<Timing::TyreHistoryStintVO> TyreHistoryItemRenderer::GetStintDataForCell(int index) const {
    const auto* row = DriverData();
    if (!row || index < 0 || index >= static_cast<int>(row->TyreHistoryStints().size())) return nullptr;
    return row->TyreHistoryStints()[static_cast<std::size_t>(index)];
}

void TyreHistoryItemRenderer::HandleOnLapCountChanged(const Timing::CountVOPtr& count) {
    // A null count leaves the component as it was last filled; a null tyre age, by contrast, is
    // passed on below.
    if (count) PopulateLapCountComponent(count);
}

void TyreHistoryItemRenderer::HandleOnPitStopCountChanged(const Timing::CountVOPtr& count) {
    if (count) PopulatePitStopCountComponent(count);
}

void TyreHistoryItemRenderer::HandleOnTyreAgeChanged(const Timing::CountVOPtr& age) {
    PopulateTyreAgeComponent(age);
}

void TyreHistoryItemRenderer::PopulateUI() {
    DriverDataItemRenderer::PopulateUI();
    const auto* row = DriverData();
    if (!row) return;
    PopulateBackgroundComponent(row->Background());
    PopulatePositionComponent(row->Position());
    HandleOnLapCountChanged(row->LapCount());
    HandleOnPitStopCountChanged(row->PitStopCount());
    HandleOnTyreAgeChanged(row->TyreAge());
    OnTyreHistoryChanged(row->TyreHistoryStints());
}

// The row's cells are kept and changed in place from snapshot to snapshot: a new cell or a new
// tyre history draws the row again.
void TyreHistoryItemRenderer::AddListeners(Timing::DriverDataVO* data) {
    DriverDataItemRenderer::AddListeners(data);
    // Clearing first keeps a repeated call from binding twice, and a null row leaves nothing
    // bound.
    rowBindings_.Clear();
    if (!data) return;
    // These are the holders, not their values, so all five must exist when the row is attached.
    for (auto* holder : {&data->_background2, &data->_position2, &data->_lapCount2, &data->_pitStopCount2, &data->_tyreAge2})
        rowBindings_.Bind(**holder, this, &TyreHistoryItemRenderer::Invalidate);
    rowBindings_.Bind(data->TyreHistoryChanged, this, &TyreHistoryItemRenderer::OnTyreHistoryChanged);
}

void TyreHistoryItemRenderer::RemoveListeners(Timing::DriverDataVO* data) {
    rowBindings_.Clear();
    DriverDataItemRenderer::RemoveListeners(data);
}

void TyreHistoryItemRenderer::OnTyreHistoryChanged(const Timing::DriverDataVO::TyreHistory& list) {
    // Looked up on each call because the strip makes and destroys cells as the page count changes;
    // `true` includes inactive ones.
    const auto cells = gameObject().GetComponentsInChildren<StintCell>(true);
    // With five cells and three stints, cells 3 and 4 get null instead of keeping a stint from an
    // earlier list.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->SetData(i < list.size() ? list[i] : nullptr);
}

} // namespace Korvane
