/*
 * Spreads the cells of one driver's row over the display components that the row happens to have.
 * A change handler receives a new cell and passes it to a Populate method, which hands it to its
 * component through Fill or FillOrClear. That choice decides what a missing cell does: Fill keeps
 * the last value on screen, FillOrClear passes the null on. Selection runs both ways between the
 * row and its position component, and listeners on the row's data are added and removed through
 * overloads typed for driver data.
 */
#include "display/rows/DriverDataItemRenderer.h"

namespace Korvane::Display {

namespace {

// A none cell leaves the component on its last cell.
template <class C, class Cell> void Fill(engine::Ref<C>& component, const Cell& cell) {
    // Both the cell and the component must exist, so a row laid out without this component just
    // skips it.
    if (auto* shown = component.Get(); cell && shown) shown->SetData(cell);
}

// A none cell clears the component.
template <class C, class Cell> void FillOrClear(engine::Ref<C>& component, const Cell& cell) {
    // Only the component is checked here; a null cell goes through to SetData.
    if (auto* shown = component.Get()) shown->SetData(cell);
}

} // namespace

// Gives null when the row has no data or its data is of another type. The pointer is borrowed:
// Data() keeps the ownership.
Timing::DriverDataVO* DriverDataItemRenderer::DriverData() const {
    return dynamic_cast<Timing::DriverDataVO*>(Data().get());
}

void DriverDataItemRenderer::SetSelected(bool value) {
    // The comparison has to come before the base call, which may already change what Selected()
    // returns. The event then fires only on a real change, after the base has taken the new value.
    const bool changed = value != Selected();
    ItemRenderer::SetSelected(value);
    if (changed) isSelectedChanged_.Invoke(value);
}

// The position component also acts as a toggle, so a row that has one listens to it for selection.
void DriverDataItemRenderer::AddListeners() {
    ItemRenderer::AddListeners();
    if (auto* component = PositionZComponent.Get())
        Bind(component->OnIsOnChanged, this, &DriverDataItemRenderer::HandlePositionZComponentOnIsOnChanged);
}

void DriverDataItemRenderer::RemoveListeners() {
    // The bindings of this renderer go with the base's.
    ItemRenderer::RemoveListeners();
}

// Takes the general value object and forwards it to the typed overload, which receives null when
// the data is not driver data. An override of that overload must allow for this.
void DriverDataItemRenderer::AddListeners(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& data) {
    ItemRenderer::AddListeners(data);
    AddListeners(dynamic_cast<Timing::DriverDataVO*>(data.get()));
}

// Undoes the set-up in reverse: the typed overload first, then the bindings gathered for this
// row's data, and the base last.
void DriverDataItemRenderer::RemoveListeners(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& data) {
    RemoveListeners(dynamic_cast<Timing::DriverDataVO*>(data.get()));
    rowBindings_.Clear();
    ItemRenderer::RemoveListeners(data);
}

// Both typed overloads are empty, so this class attaches none of the cell handlers below by
// itself.
void DriverDataItemRenderer::AddListeners(Timing::DriverDataVO*) {}
void DriverDataItemRenderer::RemoveListeners(Timing::DriverDataVO*) {}

// The new number is not used here. The row is invalidated as a whole, since no single component is
// filled from it.
void DriverDataItemRenderer::HandleOnRacingNumberChanged(const std::string&) {
    Invalidate();
}

// The handler only forwards. Keeping the filling in its own Populate method lets it be called with
// a cell directly, without a change event; the pairs below follow the same pattern.
void DriverDataItemRenderer::HandleOnTelemetryChanged(const Timing::TelemetryVOPtr& cell) {
    PopulateTelemetryComponent(cell);
}

void DriverDataItemRenderer::PopulateTelemetryComponent(const Timing::TelemetryVOPtr& cell) {
    Fill(TelemetryComponent, cell);
}

void DriverDataItemRenderer::HandleOnPositionZChanged(const Timing::PositionZVOPtr& cell) {
    PopulatePositionZComponent(cell);
}

// Goes through SetSelected, so a toggle by the user raises the same selection event as a selection
// made in code.
void DriverDataItemRenderer::HandlePositionZComponentOnIsOnChanged(bool isOn) {
    SetSelected(isOn);
}

// Does not use Fill because the toggle must be set along with the cell.
void DriverDataItemRenderer::PopulatePositionZComponent(const Timing::PositionZVOPtr& cell) {
    auto* component = PositionZComponent.Get();
    if (!cell || !component) return;
    component->SetData(cell);
    // Carries the row's selection over to the component. Should this raise OnIsOnChanged,
    // SetSelected gets the value the row already has and the selection event stays quiet.
    component->SetIsOn(Selected());
}

void DriverDataItemRenderer::HandleOnBackgroundChanged(const Timing::BackgroundVOPtr& cell) {
    PopulateBackgroundComponent(cell);
}

// A missing background cell leaves the previous background in place.
void DriverDataItemRenderer::PopulateBackgroundComponent(const Timing::BackgroundVOPtr& cell) {
    Fill(BackgroundComponent, cell);
}

void DriverDataItemRenderer::HandleOnPositionChanged(const Timing::PositionVOPtr& cell) {
    PopulatePositionComponent(cell);
}

void DriverDataItemRenderer::PopulatePositionComponent(const Timing::PositionVOPtr& cell) {
    Fill(PositionComponent, cell);
}

void DriverDataItemRenderer::HandleOnLapTimeChanged(const Timing::TimeVOPtr& cell) {
    PopulateLapTimeComponent(cell);
}

void DriverDataItemRenderer::PopulateLapTimeComponent(const Timing::TimeVOPtr& cell) {
    Fill(LapTimeComponent, cell);
}

// One best-lap cell feeds two separate components, so both must be filled here or they would show
// different laps.
void DriverDataItemRenderer::HandleOnBestLapTimeChanged(const Timing::TimeVOPtr& cell) {
    PopulateBestLapTimeComponent(cell);
    PopulateBestLapComponent(cell);
}

void DriverDataItemRenderer::PopulateBestLapTimeComponent(const Timing::TimeVOPtr& cell) {
    Fill(BestLapTimeComponent, cell);
}

// Takes the same time cell as BestLapTimeComponent; a row may have either component, both or
// neither.
void DriverDataItemRenderer::PopulateBestLapComponent(const Timing::TimeVOPtr& cell) {
    Fill(BestLapComponent, cell);
}

void DriverDataItemRenderer::HandleOnGapChanged(const Timing::TimeVOPtr& cell) {
    PopulateGapComponent(cell);
}

// A null gap keeps the last gap on screen, so an empty gap has to arrive as a cell of its own and
// not as null.
void DriverDataItemRenderer::PopulateGapComponent(const Timing::TimeVOPtr& cell) {
    Fill(GapComponent, cell);
}

void DriverDataItemRenderer::HandleOnIntervalChanged(const Timing::TimeVOPtr& cell) {
    PopulateIntervalComponent(cell);
}

// Fills from the interval cell alone; the gap has its own component and its own event.
void DriverDataItemRenderer::PopulateIntervalComponent(const Timing::TimeVOPtr& cell) {
    Fill(IntervalComponent, cell);
}

void DriverDataItemRenderer::HandleOnSectorTime1Changed(const Timing::TimeVOPtr& cell) {
    PopulateSectorTime1(cell);
}

// Sector times and sector speeds arrive as separate cells, so a new time does not touch the speed
// beside it.
void DriverDataItemRenderer::PopulateSectorTime1(const Timing::TimeVOPtr& cell) {
    Fill(SectorTime1, cell);
}

void DriverDataItemRenderer::HandleOnSectorSpeed1Changed(const Timing::SpeedVOPtr& cell) {
    PopulateSectorSpeed1(cell);
}

void DriverDataItemRenderer::PopulateSectorSpeed1(const Timing::SpeedVOPtr& cell) {
    Fill(SectorSpeed1, cell);
}

void DriverDataItemRenderer::HandleOnSectorTime2Changed(const Timing::TimeVOPtr& cell) {
    PopulateSectorTime2(cell);
}

void DriverDataItemRenderer::PopulateSectorTime2(const Timing::TimeVOPtr& cell) {
    Fill(SectorTime2, cell);
}

void DriverDataItemRenderer::HandleOnSectorSpeed2Changed(const Timing::SpeedVOPtr& cell) {
    PopulateSectorSpeed2(cell);
}

void DriverDataItemRenderer::PopulateSectorSpeed2(const Timing::SpeedVOPtr& cell) {
    Fill(SectorSpeed2, cell);
}

void DriverDataItemRenderer::HandleOnSectorTime3Changed(const Timing::TimeVOPtr& cell) {
    PopulateSectorTime3(cell);
}

void DriverDataItemRenderer::PopulateSectorTime3(const Timing::TimeVOPtr& cell) {
    Fill(SectorTime3, cell);
}

void DriverDataItemRenderer::HandleOnSectorSpeed3Changed(const Timing::SpeedVOPtr& cell) {
    PopulateSectorSpeed3(cell);
}

void DriverDataItemRenderer::PopulateSectorSpeed3(const Timing::SpeedVOPtr& cell) {
    Fill(SectorSpeed3, cell);
}

void DriverDataItemRenderer::HandleOnBestSectorTime1Changed(const Timing::TimeVOPtr& cell) {
    PopulateBestSectorTime1(cell);
}

// The best sector values have components apart from the current ones, so a new sector time leaves
// the best one standing until its own event comes.
void DriverDataItemRenderer::PopulateBestSectorTime1(const Timing::TimeVOPtr& cell) {
    Fill(BestSectorTime1, cell);
}

void DriverDataItemRenderer::HandleOnBestSectorSpeed1Changed(const Timing::SpeedVOPtr& cell) {
    PopulateBestSectorSpeed1(cell);
}

void DriverDataItemRenderer::PopulateBestSectorSpeed1(const Timing::SpeedVOPtr& cell) {
    Fill(BestSectorSpeed1, cell);
}

void DriverDataItemRenderer::HandleOnBestSectorTime2Changed(const Timing::TimeVOPtr& cell) {
    PopulateBestSectorTime2(cell);
}

void DriverDataItemRenderer::PopulateBestSectorTime2(const Timing::TimeVOPtr& cell) {
    Fill(BestSectorTime2, cell);
}

void DriverDataItemRenderer::HandleOnBestSectorSpeed2Changed(const Timing::SpeedVOPtr& cell) {
    PopulateBestSectorSpeed2(cell);
}

void DriverDataItemRenderer::PopulateBestSectorSpeed2(const Timing::SpeedVOPtr& cell) {
    Fill(BestSectorSpeed2, cell);
}

void DriverDataItemRenderer::HandleOnBestSectorTime3Changed(const Timing::TimeVOPtr& cell) {
    PopulateBestSectorTime3(cell);
}

void DriverDataItemRenderer::PopulateBestSectorTime3(const Timing::TimeVOPtr& cell) {
    Fill(BestSectorTime3, cell);
}

void DriverDataItemRenderer::HandleOnBestSectorSpeed3Changed(const Timing::SpeedVOPtr& cell) {
    PopulateBestSectorSpeed3(cell);
}

void DriverDataItemRenderer::PopulateBestSectorSpeed3(const Timing::SpeedVOPtr& cell) {
    Fill(BestSectorSpeed3, cell);
}

void DriverDataItemRenderer::HandleOnTyreStartLapsChanged(const Timing::TyreVOPtr& cell) {
    PopulateTyreStartLapsComponent(cell);
}

// Start laps, stint laps and compound are each taken from a tyre cell but go to three different
// components, each with its own event.
void DriverDataItemRenderer::PopulateTyreStartLapsComponent(const Timing::TyreVOPtr& cell) {
    Fill(TyreStartLapsComponent, cell);
}

void DriverDataItemRenderer::HandleOnStintTotalLapsChanged(const Timing::TyreVOPtr& cell) {
    PopulateStintTotalLapsComponent(cell);
}

void DriverDataItemRenderer::PopulateStintTotalLapsComponent(const Timing::TyreVOPtr& cell) {
    Fill(StintTotalLapsComponent, cell);
}

void DriverDataItemRenderer::HandleOnStintBestTimeChanged(const Timing::TimeVOPtr& cell) {
    PopulateStintBestComponent(cell);
}

// Holds the best time of the stint, separate from the best lap components above, and keeps its
// last value on a null cell.
void DriverDataItemRenderer::PopulateStintBestComponent(const Timing::TimeVOPtr& cell) {
    Fill(StintBestComponent, cell);
}

void DriverDataItemRenderer::HandleOnPitStopCountChanged(const Timing::CountVOPtr& cell) {
    PopulatePitStopCountComponent(cell);
}

void DriverDataItemRenderer::PopulatePitStopCountComponent(const Timing::CountVOPtr& cell) {
    Fill(PitStopCountComponent, cell);
}

void DriverDataItemRenderer::HandleOnTyreCompoundChanged(const Timing::TyreVOPtr& cell) {
    PopulateTyreCompoundComponent(cell);
}

// This component takes a tyre cell, whereas CompoundComponent further down takes a stint cell; the
// two are filled by different events.
void DriverDataItemRenderer::PopulateTyreCompoundComponent(const Timing::TyreVOPtr& cell) {
    Fill(TyreCompoundComponent, cell);
}

void DriverDataItemRenderer::HandleOnLapCountChanged(const Timing::CountVOPtr& cell) {
    PopulateLapCountComponent(cell);
}

void DriverDataItemRenderer::PopulateLapCountComponent(const Timing::CountVOPtr& cell) {
    Fill(LapCountComponent, cell);
}

void DriverDataItemRenderer::HandleOnTopSpeedChanged(const Timing::SpeedVOPtr& cell) {
    PopulateTopSpeedComponent(cell);
}

void DriverDataItemRenderer::PopulateTopSpeedComponent(const Timing::SpeedVOPtr& cell) {
    Fill(TopSpeedComponent, cell);
}

void DriverDataItemRenderer::HandleOnPositionDeltaChanged(const std::shared_ptr<Timing::DeltaVO>& cell) {
    PopulatePositionDeltaComponent(cell);
}

// From here a missing cell matters: the null is passed on, so an old position change does not stay
// on screen.
void DriverDataItemRenderer::PopulatePositionDeltaComponent(const std::shared_ptr<Timing::DeltaVO>& cell) {
    FillOrClear(PositionDeltaComponent, cell);
}

void DriverDataItemRenderer::HandleOnTyreAgeChanged(const Timing::CountVOPtr& cell) {
    PopulateTyreAgeComponent(cell);
}

// Uses FillOrClear, unlike the lap and pit stop counts, although all three take the same kind of
// cell.
void DriverDataItemRenderer::PopulateTyreAgeComponent(const Timing::CountVOPtr& cell) {
    FillOrClear(TyreAgeComponent, cell);
}

void DriverDataItemRenderer::HandleOnCurrentStintChanged(const Timing::StintVOPtr& cell) {
    PopulateCompoundComponent(cell);
}

// Both components show the same stint and are cleared together when there is none.
void DriverDataItemRenderer::PopulateCompoundComponent(const Timing::StintVOPtr& cell) {
    FillOrClear(TyreCompoundShortStintComponent, cell);
    FillOrClear(CompoundComponent, cell);
}

// Takes an untyped value and casts it. A value that is not a time becomes null, which Fill
// ignores, so the last lap time remains.
void DriverDataItemRenderer::HandleOnLapTimeHolderChanged(const ValueObjectPtr& value) {
    PopulateLapTimeComponent(std::dynamic_pointer_cast<Timing::TimeVO>(value));
}

void DriverDataItemRenderer::HandleOnBestLapTimeHolderChanged(const ValueObjectPtr& value) {
    // Goes through the handler and not a single Populate method, so both best-lap components are
    // filled.
    HandleOnBestLapTimeChanged(std::dynamic_pointer_cast<Timing::TimeVO>(value));
}

void DriverDataItemRenderer::HandleOnCurrentStintHolderChanged(const ValueObjectPtr& value) {
    // Here a failed cast has a visible effect: the null reaches FillOrClear and clears both
    // compound components.
    PopulateCompoundComponent(std::dynamic_pointer_cast<Timing::StintVO>(value));
}

void DriverDataItemRenderer::HandleOnSector1DiffChanged(const Timing::TimeVOPtr& cell) {
    PopulateSector1DiffComponent(cell);
}

// A difference holds only against something to compare with, so a null cell clears it instead of
// leaving an outdated figure. The other sector differences and the lap difference do the same.
void DriverDataItemRenderer::PopulateSector1DiffComponent(const Timing::TimeVOPtr& cell) {
    FillOrClear(Sector1DiffComponent, cell);
}

void DriverDataItemRenderer::HandleOnSector2DiffChanged(const Timing::TimeVOPtr& cell) {
    PopulateSector2DiffComponent(cell);
}

void DriverDataItemRenderer::PopulateSector2DiffComponent(const Timing::TimeVOPtr& cell) {
    FillOrClear(Sector2DiffComponent, cell);
}

void DriverDataItemRenderer::HandleOnSector3DiffChanged(const Timing::TimeVOPtr& cell) {
    PopulateSector3DiffComponent(cell);
}

void DriverDataItemRenderer::PopulateSector3DiffComponent(const Timing::TimeVOPtr& cell) {
    FillOrClear(Sector3DiffComponent, cell);
}

void DriverDataItemRenderer::HandleOnLapTimeDiffChanged(const Timing::TimeVOPtr& cell) {
    PopulateLaptimeDiffComponent(cell);
}

// Independent of the three sector differences: it shows the cell it is given and does not add them
// up.
void DriverDataItemRenderer::PopulateLaptimeDiffComponent(const Timing::TimeVOPtr& cell) {
    FillOrClear(LaptimeDiffComponent, cell);
}

} // namespace Korvane::Display
