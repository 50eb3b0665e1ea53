#include "display/panels/DriverRenderers.h"

#include "engine/core/GameObject.h"

namespace Korvane::Display {

namespace {

template <class R> void FindRemoveButton(R& renderer) {
    renderer.RemoveDriverButton =
        renderer.gameObject().template GetComponentInChildren<Common::UI::Components::Inputs::SimpleButtonComponent>(true);
}

} // namespace

// ---- telemetry

void TelemetryItemRenderer::CollectComponents() {
    DriverPanelRenderer::CollectComponents();
    FindRemoveButton(*this);
}

void TelemetryItemRenderer::AddListeners() {
    DriverPanelRenderer::AddListeners();
    if (auto* button = RemoveDriverButton.Get()) Bind(button->OnClick, this, &TelemetryItemRenderer::HandleRemoveClicked);
}

void TelemetryItemRenderer::AddListeners(Timing::DriverDataVO& row) {
    rowBindings_.Bind(row.OnTelemetryChanged, this, &TelemetryItemRenderer::HandleOnTelemetryChanged);
    rowBindings_.Bind(row._lapTime2, this, &TelemetryItemRenderer::HandleOnLapTimeChanged);
    rowBindings_.Bind(row._bestLapTime2, this, &TelemetryItemRenderer::HandleOnBestLapTimeChanged);
    rowBindings_.Bind(row._currentStint, this, &TelemetryItemRenderer::HandleOnCurrentStintChanged);
}

void TelemetryItemRenderer::PopulateUI() {
    DriverPanelRenderer::PopulateUI();
    const auto row = DriverData();
    if (!row) return;
    PopulateTelemetryComponent(row->Telemetry());
    PopulateSectorTime(1, row->SectorTime1());
    PopulateSectorTime(2, row->SectorTime2());
    PopulateSectorTime(3, row->SectorTime3());
    PopulateLapTimeComponent(row->LapTime());
    PopulateCompoundComponent(row->CurrentStint());
    PopulateBestLapTimeComponent(row->BestLapTime());
    PopulateSectorDiffComponent(1, row->Sector1Diff());
    PopulateSectorDiffComponent(2, row->Sector2Diff());
    PopulateSectorDiffComponent(3, row->Sector3Diff());
    PopulateLapTimeDiffComponent(row->LapTimeDiff());
}

// ---- comparison

void DataCompareItemRenderer::AddListeners(Timing::DriverDataVO& row) {
    rowBindings_.Bind(row._currentStint, this, &DataCompareItemRenderer::HandleOnCurrentStintChanged);
}

void DataCompareItemRenderer::PopulateUI() {
    DriverPanelRenderer::PopulateUI();
    const auto row = DriverData();
    if (!row) return;
    PopulateLapTimeDiffComponent(row->LapTimeDiff());
    if (auto* best = BestLaptimeDiffComponent.Get()) best->SetData(row->BestLapTimeDiff());
    PopulateCompoundComponent(row->CurrentStint());
    PopulateSectorDiffComponent(1, row->Sector1Diff());
    PopulateSectorDiffComponent(2, row->Sector2Diff());
    PopulateSectorDiffComponent(3, row->Sector3Diff());
}

// ---- the card

void DriverInfoItemRenderer::CollectComponents() {
    DriverPanelRenderer::CollectComponents();
    FindRemoveButton(*this);
}

void DriverInfoItemRenderer::AddListeners() {
    DriverPanelRenderer::AddListeners();
    if (auto* button = RemoveDriverButton.Get()) Bind(button->OnClick, this, &DriverInfoItemRenderer::HandleRemoveClicked);
}

void DriverInfoItemRenderer::AddListeners(Timing::DriverDataVO& row) {
    rowBindings_.Bind(row._lapTime2, this, &DriverInfoItemRenderer::HandleOnLapTimeChanged);
    rowBindings_.Bind(row._bestLapTime2, this, &DriverInfoItemRenderer::HandleOnBestLapTimeChanged);
    rowBindings_.Bind(row._currentStint, this, &DriverInfoItemRenderer::HandleOnCurrentStintChanged);
}

void DriverInfoItemRenderer::PopulateUI() {
    DriverPanelRenderer::PopulateUI();
    const auto row = DriverData();
    if (!row) return;
    PopulatePositionComponent(row->Position());
    PopulateLapTimeComponent(row->LapTime());
    PopulateBestLapTimeComponent(row->BestLapTime());
    PopulateCompoundComponent(row->CurrentStint());
}

} // namespace Korvane::Display
