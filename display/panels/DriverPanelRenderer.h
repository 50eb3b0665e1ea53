// The base of the renderers that show one driver row outside the grid (telemetry, comparison,
// driver-info card, team panel): which display component shows which cell of the row, one populate
// operation per component (a missing component is skipped), and the hooks a derived renderer
// subscribes its row's cells in. Its data is the row itself (a driver row, else none).
#pragma once

#include "display/components/PositionComponent.h"
#include "display/components/TimeComponent.h"
#include "display/components/TimeDiffComponent.h"
#include "display/panels/CurrentStintComponent.h"
#include "display/panels/TelemetryComponent.h"
#include "framework/components/Bindings.h"
#include "model/rows/DriverDataVO.h"
#include "ui/data/ItemRenderer.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace Korvane::Display {

class DriverPanelRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer {
public:
    using ValueObjectPtr = Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr;

    engine::Ref<Display::PositionComponent> PositionComponent;
    engine::Ref<TimeComponent> LapTimeComponent;
    engine::Ref<TimeComponent> BestLapTimeComponent;
    engine::Ref<TimeComponent> BestLapComponent;
    engine::Ref<TimeComponent> SectorTime1, SectorTime2, SectorTime3;
    engine::Ref<Display::TelemetryComponent> TelemetryComponent;
    engine::Ref<CurrentStintComponent> CompoundComponent;
    engine::Ref<TimeDiffComponent> Sector1DiffComponent, Sector2DiffComponent, Sector3DiffComponent;
    engine::Ref<Display::LaptimeDiffComponent> LaptimeDiffComponent;
    engine::Ref<Display::BestLaptimeDiffComponent> BestLaptimeDiffComponent;
    engine::Ref<Common::UI::Components::Inputs::SimpleButtonComponent> RemoveDriverButton;

    // A row is shown at once: its cells reach the components before their first paint.
    void SetData(ValueObjectPtr value) override;

    std::shared_ptr<Timing::DriverDataVO> DriverData() const {
        return std::dynamic_pointer_cast<Timing::DriverDataVO>(Data());
    }

    void PopulatePositionComponent(const Timing::PositionVOPtr& value);
    void PopulateLapTimeComponent(const Timing::TimeVOPtr& value);
    // Both best-lap components.
    void PopulateBestLapTimeComponent(const Timing::TimeVOPtr& value);
    void PopulateSectorTime(int sector, const Timing::TimeVOPtr& value);
    void PopulateTelemetryComponent(const Timing::TelemetryVOPtr& value);
    // The current stint; another value clears the component.
    void PopulateCompoundComponent(const ValueObjectPtr& value);
    // The differences: none clears the component.
    void PopulateSectorDiffComponent(int sector, const Timing::TimeVOPtr& value);
    void PopulateLapTimeDiffComponent(const Timing::TimeVOPtr& value);

protected:
    // Sends the request to drop this renderer's row from the selection.
    void HandleRemoveClicked();

    using ItemRenderer::AddListeners;
    using ItemRenderer::RemoveListeners;
    void AddListeners(const ValueObjectPtr& data) final;
    void RemoveListeners(const ValueObjectPtr& data) final;
    // Where a derived renderer subscribes to the row (bindings made here are removed for it).
    virtual void AddListeners(Timing::DriverDataVO&) {}
    virtual void RemoveListeners(Timing::DriverDataVO&) {}

    // The cell handlers a derived renderer binds its row's holders to: each hands the new cell, read as
    // the type its component shows, to the populate operation.
    void HandleOnLapTimeChanged(const ValueObjectPtr& value);
    void HandleOnBestLapTimeChanged(const ValueObjectPtr& value);
    void HandleOnCurrentStintChanged(const ValueObjectPtr& value) { PopulateCompoundComponent(value); }
    void HandleOnTelemetryChanged(const Timing::TelemetryVOPtr& value) { PopulateTelemetryComponent(value); }

    // The row's subscriptions, removed whenever the row goes.
    Quillory::Common::Behaviour::Bindings rowBindings_;

private:
    TimeComponent* Sector(int sector) const;
    TimeDiffComponent* SectorDiff(int sector) const;
};

} // namespace Korvane::Display
