/*
 * Fills three kinds of single-driver card from a driver row and keeps them current.
 * CollectComponents finds the buttons among the card's children, the AddListeners without a
 * parameter binds them, the one taking a row binds the row's cells, and PopulateUI copies the
 * row's cells into the components. The overrides here call their base first. Clicks and switch
 * changes leave as dispatched messages; nothing here alters the row or the selection itself.
 */
#include "display/panels/DriverRenderers.h"

#include "display/panels/BattleModeStateChangeMessage.h"
#include "model/DriverMessages.h"

#include "engine/core/GameObject.h"

namespace Korvane::Display {

namespace {

using Common::UI::Components::Inputs::SimpleButtonComponent;

// The first button that is not a switch's own.
SimpleButtonComponent* FindRemoveButton(const engine::GameObject& renderer) {
    // A telemetry card also has a SimpleButtonComponent inside its battle-mode switch, built ahead
    // of the remove button. The parent test skips it; without the test the first button found
    // could be the switch's, and a click on it would deselect the driver.
    for (auto* button : renderer.GetComponentsInChildren<SimpleButtonComponent>(true))
        if (!button->gameObject().GetComponentInParent<OnOffButton>(true)) return button;
    // Callers store the null, and their AddListeners then binds no click.
    return nullptr;
}

// The lap-time, best-lap and current-stint holders: what both cards follow of their row.
template <class R> void FollowTimesAndStint(R& renderer, Timing::DriverDataVO& row, Quillory::Common::Behaviour::Bindings& bindings) {
    // The bindings go into the list the caller passes, so they stay together with that renderer's
    // other row subscriptions.
    bindings.Bind(row._lapTime2, &renderer, &R::HandleOnLapTimeHolderChanged);
    bindings.Bind(row._bestLapTime2, &renderer, &R::HandleOnBestLapTimeHolderChanged);
    bindings.Bind(row._currentStint, &renderer, &R::HandleOnCurrentStintHolderChanged);
}

std::shared_ptr<Timing::DriversDeSelectedMessage> DeselectMessage(const DriverDataItemRenderer& renderer) {
    // Reads the row at the moment of the click, so the message carries whatever row the card holds
    // then.
    return Timing::DriversDeSelectedMessage::InstanceOf()->SetDriver(renderer.Data());
}

} // namespace

// ---- telemetry

void TelemetryItemRenderer::CollectComponents() {
    DriverDataItemRenderer::CollectComponents();
    RemoveDriverButton = FindRemoveButton(gameObject());
    BattleModeButton = gameObject().GetComponentInChildren<OnOffButton>(true);
}

void TelemetryItemRenderer::AddListeners() {
    DriverDataItemRenderer::AddListeners();
    if (auto* button = RemoveDriverButton.Get()) Bind(button->OnClick, this, &TelemetryItemRenderer::HandleRemoveClicked);
    if (auto* battle = BattleModeButton.Get())
        Bind(battle->OnStateChanged, this, &TelemetryItemRenderer::HandleBattleModeStateChanged);
}

void TelemetryItemRenderer::HandleBattleModeStateChanged(SwitchState state) {
    // Switching off sends nothing from here.
    if (state == SwitchState::On)
        Dispatcher(BattleModeStateChangeMessage::InstanceOf()->SetState(BattleModeState::WaitingForAnotherDriver));
}

void TelemetryItemRenderer::HandleRemoveClicked() {
    Dispatcher(DeselectMessage(*this));
}

void TelemetryItemRenderer::AddListeners(Timing::DriverDataVO* row) {
    DriverDataItemRenderer::AddListeners(row);
    // The base is told of a missing row too; only the bindings need one.
    if (!row) return;
    rowBindings_.Bind(row->OnTelemetryChanged, this, &TelemetryItemRenderer::HandleOnTelemetryChanged);
    FollowTimesAndStint(*this, *row, rowBindings_);
}

void TelemetryItemRenderer::PopulateUI() {
    DriverDataItemRenderer::PopulateUI();
    const auto* row = DriverData();
    if (!row) return;
    // Sector times and differences get no binding in this class, so its own code writes them only
    // in this pass, while telemetry, lap times and stint are also followed through bindings.
    PopulateTelemetryComponent(row->Telemetry());
    PopulateSectorTime1(row->SectorTime1());
    PopulateSectorTime2(row->SectorTime2());
    PopulateSectorTime3(row->SectorTime3());
    PopulateLapTimeComponent(row->LapTime());
    PopulateCompoundComponent(row->CurrentStint());
    PopulateBestLapTimeComponent(row->BestLapTime());
    // One best lap feeds two separate components.
    PopulateBestLapComponent(row->BestLapTime());
    PopulateSector1DiffComponent(row->Sector1Diff());
    PopulateSector2DiffComponent(row->Sector2Diff());
    PopulateSector3DiffComponent(row->Sector3Diff());
    PopulateLaptimeDiffComponent(row->LapTimeDiff());
}

// ---- comparison

void DataCompareItemRenderer::AddListeners(Timing::DriverDataVO* row) {
    DriverDataItemRenderer::AddListeners(row);
    if (row) rowBindings_.Bind(row->_currentStint, this, &DataCompareItemRenderer::HandleOnCurrentStintHolderChanged);
}

void DataCompareItemRenderer::PopulateUI() {
    DriverDataItemRenderer::PopulateUI();
    const auto* row = DriverData();
    if (!row) return;
    PopulateLaptimeDiffComponent(row->LapTimeDiff());
    // No populate operation is used for this difference, so the test for a missing component is
    // made here.
    if (auto* best = BestLaptimeDiffComponent.Get()) best->SetData(row->BestLapTimeDiff());
    PopulateCompoundComponent(row->CurrentStint());
    PopulateSector1DiffComponent(row->Sector1Diff());
    PopulateSector2DiffComponent(row->Sector2Diff());
    PopulateSector3DiffComponent(row->Sector3Diff());
}

// ---- the card

void DriverInfoItemRenderer::CollectComponents() {
    DriverDataItemRenderer::CollectComponents();
    RemoveDriverButton = FindRemoveButton(gameObject());
}

void DriverInfoItemRenderer::AddListeners() {
    DriverDataItemRenderer::AddListeners();
    if (auto* button = RemoveDriverButton.Get()) Bind(button->OnClick, this, &DriverInfoItemRenderer::HandleRemoveClicked);
}

void DriverInfoItemRenderer::HandleRemoveClicked() {
    Dispatcher(DeselectMessage(*this));
}

void DriverInfoItemRenderer::AddListeners(Timing::DriverDataVO* row) {
    DriverDataItemRenderer::AddListeners(row);
    if (row) FollowTimesAndStint(*this, *row, rowBindings_);
}

void DriverInfoItemRenderer::PopulateUI() {
    DriverDataItemRenderer::PopulateUI();
    const auto* row = DriverData();
    if (!row) return;
    PopulatePositionComponent(row->Position());
    PopulateLapTimeComponent(row->LapTime());
    PopulateBestLapTimeComponent(row->BestLapTime());
    PopulateCompoundComponent(row->CurrentStint());
}

} // namespace Korvane::Display
