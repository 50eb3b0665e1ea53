/*
 * Passes the values of a driver's row to the components of a panel. SetData refreshes the whole
 * panel when the row changes, while the listeners attached to the row deliver later changes to
 * single values through the handlers. The populate methods tolerate a component that is not
 * assigned, so a panel may have only some of them.
 */
#include "display/panels/DriverPanelRenderer.h"

#include "model/DriverMessages.h"

namespace Korvane::Display {

void DriverPanelRenderer::SetData(ValueObjectPtr value) {
    // Compared before the base call, which is handed the new value; afterwards the old one could
    // no longer be told apart. Setting the same row again does not repopulate the panel.
    const bool changed = value != Data();
    ItemRenderer::SetData(std::move(value));
    if (changed && DriverData()) PopulateUI();
}

void DriverPanelRenderer::AddListeners(const ValueObjectPtr& data) {
    ItemRenderer::AddListeners(data);
    // Data that is null or not a driver row gets only the base listeners.
    if (auto* row = dynamic_cast<Timing::DriverDataVO*>(data.get())) AddListeners(*row);
}

// Undoes AddListeners in reverse order, the row's part before the base's. The bindings are cleared
// whatever the type of the data.
void DriverPanelRenderer::RemoveListeners(const ValueObjectPtr& data) {
    if (auto* row = dynamic_cast<Timing::DriverDataVO*>(data.get())) RemoveListeners(*row);
    rowBindings_.Clear();
    ItemRenderer::RemoveListeners(data);
}

// A value of another type becomes null in the cast and is then ignored, so the last lap time
// stays.
void DriverPanelRenderer::HandleOnLapTimeChanged(const ValueObjectPtr& value) {
    PopulateLapTimeComponent(std::dynamic_pointer_cast<Timing::TimeVO>(value));
}

void DriverPanelRenderer::HandleOnBestLapTimeChanged(const ValueObjectPtr& value) {
    PopulateBestLapTimeComponent(std::dynamic_pointer_cast<Timing::TimeVO>(value));
}

// Only announces the deselection of the current row; the panel itself is not changed here.
void DriverPanelRenderer::HandleRemoveClicked() {
    Dispatcher(Timing::DriversDeSelectedMessage::InstanceOf()->SetDriver(Data()));
}

void DriverPanelRenderer::PopulatePositionComponent(const Timing::PositionVOPtr& value) {
    if (auto* component = PositionComponent.Get(); component && value) component->SetData(value);
}

void DriverPanelRenderer::PopulateLapTimeComponent(const Timing::TimeVOPtr& value) {
    if (auto* component = LapTimeComponent.Get(); component && value) component->SetData(value);
}

// One value feeds two components, and either may be absent.
void DriverPanelRenderer::PopulateBestLapTimeComponent(const Timing::TimeVOPtr& value) {
    if (!value) return;
    if (auto* component = BestLapTimeComponent.Get()) component->SetData(value);
    if (auto* component = BestLapComponent.Get()) component->SetData(value);
}

// Sectors count from 1 to 3; another number gives null, which the callers treat as an absent
// component.
TimeComponent* DriverPanelRenderer::Sector(int sector) const {
    return sector == 1 ? SectorTime1.Get() : sector == 2 ? SectorTime2.Get() : sector == 3 ? SectorTime3.Get() : nullptr;
}

TimeDiffComponent* DriverPanelRenderer::SectorDiff(int sector) const {
    return sector == 1   ? Sector1DiffComponent.Get()
           : sector == 2 ? Sector2DiffComponent.Get()
           : sector == 3 ? Sector3DiffComponent.Get()
                         : nullptr;
}

void DriverPanelRenderer::PopulateSectorTime(int sector, const Timing::TimeVOPtr& value) {
    if (auto* component = Sector(sector); component && value) component->SetData(value);
}

void DriverPanelRenderer::PopulateTelemetryComponent(const Timing::TelemetryVOPtr& value) {
    if (auto* component = TelemetryComponent.Get(); component && value) component->SetData(value);
}

// Unlike the lap times, a missing value is handed on as null instead of being ignored, and so is
// one that is not a stint.
void DriverPanelRenderer::PopulateCompoundComponent(const ValueObjectPtr& value) {
    if (auto* component = CompoundComponent.Get()) component->SetData(std::dynamic_pointer_cast<Timing::StintVO>(value));
}

// Null is passed on here too, so a difference that no longer exists reaches the component.
void DriverPanelRenderer::PopulateSectorDiffComponent(int sector, const Timing::TimeVOPtr& value) {
    if (auto* component = SectorDiff(sector)) component->SetData(value);
}

void DriverPanelRenderer::PopulateLapTimeDiffComponent(const Timing::TimeVOPtr& value) {
    if (auto* component = LaptimeDiffComponent.Get()) component->SetData(value);
}

} // namespace Korvane::Display
