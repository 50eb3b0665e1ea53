#include "display/panels/DriverRenderers.h"

#include "display/panels/BattleModeStateChangeMessage.h"

#include "engine/core/GameObject.h"

namespace Korvane::Display {

namespace {

// The first button that is not a switch's own.
template <class R> void FindRemoveButton(R& renderer) {
    using Common::UI::Components::Inputs::SimpleButtonComponent;
    for (auto* button : renderer.gameObject().template GetComponentsInChildren<SimpleButtonComponent>(true))
        if (!button->gameObject().template GetComponentInParent<OnOffButton>(true)) {
            renderer.RemoveDriverButton = button;
            return;
        }
}

} // namespace

// ---- telemetry

void TelemetryItemRenderer::CollectComponents() {
    DriverPanelRenderer::CollectComponents();
    FindRemoveButton(*this);
    BattleModeButton = gameObject().GetComponentInChildren<OnOffButton>(true);
}

void TelemetryItemRenderer::AddListeners() {
    DriverPanelRenderer::AddListeners();
    if (auto* button = RemoveDriverButton.Get()) Bind(button->OnClick, this, &TelemetryItemRenderer::HandleRemoveClicked);
    if (auto* battle = BattleModeButton.Get())
        Bind(battle->OnStateChanged, this, &TelemetryItemRenderer::HandleBattleModeStateChanged);
}

void TelemetryItemRenderer::HandleBattleModeStateChanged(SwitchState state) {
    if (state == SwitchState::On)
        Dispatcher(BattleModeStateChangeMessage::InstanceOf()->SetState(BattleModeState::WaitingForAnotherDriver));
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
