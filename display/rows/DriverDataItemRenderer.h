// The base of the renderers that draw a driver row from a template of display components: it knows
// which component shows which cell of the row, offers one handler per cell event and one populate
// operation per component, and leaves the subscribing to the renderers that derive from it, so each
// follows only the cells it shows. A missing component is skipped; a none cell leaves its component on
// the last cell, except for the cells that clear their component (position delta, tyre age, current
// stint, the differences). The renderer is the selectable row of the position components inside it,
// and the map switch selects it.
#pragma once

#include "display/components/BackgroundComponent.h"
#include "display/components/CountComponent.h"
#include "display/components/DeltaComponent.h"
#include "display/components/ISelectableRow.h"
#include "display/components/PositionComponent.h"
#include "display/components/SpeedComponent.h"
#include "display/components/StintComponent.h"
#include "display/components/TimeComponent.h"
#include "display/components/TimeDiffComponent.h"
#include "display/components/TyreComponent.h"
#include "display/panels/CurrentStintComponent.h"
#include "display/panels/TelemetryComponent.h"
#include "framework/components/Bindings.h"
#include "display/toggles/HighlightComponent.h"
#include "display/toggles/PositionZComponent.h"
#include "model/rows/DriverDataVO.h"
#include "ui/data/ItemRenderer.h"

namespace Korvane::Display {

class DriverDataItemRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer,
                               public ISelectableRow {
    VELLOCH_CONFIGURE(ItemRenderer)

public:
    engine::Ref<Display::BackgroundComponent> BackgroundComponent;
    engine::Ref<Display::PositionComponent> PositionComponent;
    engine::Ref<Display::LapTimeComponent> LapTimeComponent;
    engine::Ref<Display::BestLapTimeComponent> BestLapTimeComponent;
    engine::Ref<Display::BestLapTimeComponent> BestLapComponent;
    engine::Ref<Display::GapComponent> GapComponent;
    engine::Ref<Display::IntervalComponent> IntervalComponent;
    engine::Ref<Display::SectorTimeComponent> SectorTime1;
    engine::Ref<Display::SectorSpeedComponent> SectorSpeed1;
    engine::Ref<Display::SectorTimeComponent> SectorTime2;
    engine::Ref<Display::SectorSpeedComponent> SectorSpeed2;
    engine::Ref<Display::SectorTimeComponent> SectorTime3;
    engine::Ref<Display::SectorSpeedComponent> SectorSpeed3;
    engine::Ref<Display::BestSectorTimeComponent> BestSectorTime1;
    engine::Ref<Display::BestSectorSpeedComponent> BestSectorSpeed1;
    engine::Ref<Display::BestSectorTimeComponent> BestSectorTime2;
    engine::Ref<Display::BestSectorSpeedComponent> BestSectorSpeed2;
    engine::Ref<Display::BestSectorTimeComponent> BestSectorTime3;
    engine::Ref<Display::BestSectorSpeedComponent> BestSectorSpeed3;
    engine::Ref<Display::TyreStartLapsComponent> TyreStartLapsComponent;
    engine::Ref<Display::StintTotalLapsComponent> StintTotalLapsComponent;
    engine::Ref<Display::StintBestComponent> StintBestComponent;
    engine::Ref<Display::PitStopCountComponent> PitStopCountComponent;
    engine::Ref<Display::TyreCompoundComponent> TyreCompoundComponent;
    engine::Ref<Display::LapCountComponent> LapCountComponent;
    engine::Ref<Display::TopSpeedComponent> TopSpeedComponent;
    engine::Ref<Display::TelemetryComponent> TelemetryComponent;
    engine::Ref<Display::PositionDeltaComponent> PositionDeltaComponent;
    engine::Ref<Display::TyreAgeComponent> TyreAgeComponent;
    engine::Ref<Display::TyreCompoundShortStintComponent> TyreCompoundShortStintComponent;
    // The compound badge of a driver panel (ring and letter, no text).
    engine::Ref<Display::CurrentStintComponent> CompoundComponent;
    engine::Ref<Display::SectorDiffComponent> Sector1DiffComponent;
    engine::Ref<Display::SectorDiffComponent> Sector2DiffComponent;
    engine::Ref<Display::SectorDiffComponent> Sector3DiffComponent;
    engine::Ref<Display::LaptimeDiffComponent> LaptimeDiffComponent;
    engine::Ref<Display::PositionZComponent> PositionZComponent;
    // Never filled by this base.
    engine::Ref<Display::HighlightComponent> HighlightComponent;
    engine::Ref<Display::BestLaptimeDiffComponent> BestLaptimeDiffComponent;

    // The data when it is a driver row; none otherwise.
    Timing::DriverDataVO* DriverData() const;

    void SetSelected(bool value) override;
    bool IsSelected() const override { return Selected(); }
    engine::Event<bool>& IsSelectedChanged() override { return isSelectedChanged_; }

    virtual void HandleOnRacingNumberChanged(const std::string& racingNumber);
    virtual void HandleOnBackgroundChanged(const Timing::BackgroundVOPtr& cell);
    virtual void HandleOnPositionChanged(const Timing::PositionVOPtr& cell);
    virtual void HandleOnLapTimeChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnBestLapTimeChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnGapChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnIntervalChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnSectorTime1Changed(const Timing::TimeVOPtr& cell);
    virtual void HandleOnSectorSpeed1Changed(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnSectorTime2Changed(const Timing::TimeVOPtr& cell);
    virtual void HandleOnSectorSpeed2Changed(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnSectorTime3Changed(const Timing::TimeVOPtr& cell);
    virtual void HandleOnSectorSpeed3Changed(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnBestSectorTime1Changed(const Timing::TimeVOPtr& cell);
    virtual void HandleOnBestSectorSpeed1Changed(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnBestSectorTime2Changed(const Timing::TimeVOPtr& cell);
    virtual void HandleOnBestSectorSpeed2Changed(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnBestSectorTime3Changed(const Timing::TimeVOPtr& cell);
    virtual void HandleOnBestSectorSpeed3Changed(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnTyreStartLapsChanged(const Timing::TyreVOPtr& cell);
    virtual void HandleOnStintTotalLapsChanged(const Timing::TyreVOPtr& cell);
    virtual void HandleOnStintBestTimeChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnPitStopCountChanged(const Timing::CountVOPtr& cell);
    virtual void HandleOnTyreCompoundChanged(const Timing::TyreVOPtr& cell);
    virtual void HandleOnLapCountChanged(const Timing::CountVOPtr& cell);
    virtual void HandleOnTopSpeedChanged(const Timing::SpeedVOPtr& cell);
    virtual void HandleOnTelemetryChanged(const Timing::TelemetryVOPtr& cell);
    virtual void HandleOnPositionDeltaChanged(const std::shared_ptr<Timing::DeltaVO>& cell);
    virtual void HandleOnTyreAgeChanged(const Timing::CountVOPtr& cell);
    virtual void HandleOnCurrentStintChanged(const Timing::StintVOPtr& cell);
    virtual void HandleOnSector1DiffChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnSector2DiffChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnSector3DiffChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnLapTimeDiffChanged(const Timing::TimeVOPtr& cell);
    virtual void HandleOnPositionZChanged(const Timing::PositionZVOPtr& cell);
    // Switching the map switch on or off selects or deselects the row.
    virtual void HandlePositionZComponentOnIsOnChanged(bool isOn);
    using ValueObjectPtr = Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr;
    // The handlers of a row's cell holders: each reads the new cell as the type its components show
    // (none for another type) and populates them.
    void HandleOnLapTimeHolderChanged(const ValueObjectPtr& value);
    void HandleOnBestLapTimeHolderChanged(const ValueObjectPtr& value);
    void HandleOnCurrentStintHolderChanged(const ValueObjectPtr& value);

    virtual void PopulateBackgroundComponent(const Timing::BackgroundVOPtr& cell);
    virtual void PopulatePositionComponent(const Timing::PositionVOPtr& cell);
    virtual void PopulateLapTimeComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateBestLapTimeComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateBestLapComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateGapComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateIntervalComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateSectorTime1(const Timing::TimeVOPtr& cell);
    virtual void PopulateSectorSpeed1(const Timing::SpeedVOPtr& cell);
    virtual void PopulateSectorTime2(const Timing::TimeVOPtr& cell);
    virtual void PopulateSectorSpeed2(const Timing::SpeedVOPtr& cell);
    virtual void PopulateSectorTime3(const Timing::TimeVOPtr& cell);
    virtual void PopulateSectorSpeed3(const Timing::SpeedVOPtr& cell);
    virtual void PopulateBestSectorTime1(const Timing::TimeVOPtr& cell);
    virtual void PopulateBestSectorSpeed1(const Timing::SpeedVOPtr& cell);
    virtual void PopulateBestSectorTime2(const Timing::TimeVOPtr& cell);
    virtual void PopulateBestSectorSpeed2(const Timing::SpeedVOPtr& cell);
    virtual void PopulateBestSectorTime3(const Timing::TimeVOPtr& cell);
    virtual void PopulateBestSectorSpeed3(const Timing::SpeedVOPtr& cell);
    virtual void PopulateTyreStartLapsComponent(const Timing::TyreVOPtr& cell);
    virtual void PopulateStintTotalLapsComponent(const Timing::TyreVOPtr& cell);
    virtual void PopulateStintBestComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulatePitStopCountComponent(const Timing::CountVOPtr& cell);
    virtual void PopulateTyreCompoundComponent(const Timing::TyreVOPtr& cell);
    virtual void PopulateLapCountComponent(const Timing::CountVOPtr& cell);
    virtual void PopulateTopSpeedComponent(const Timing::SpeedVOPtr& cell);
    virtual void PopulateTelemetryComponent(const Timing::TelemetryVOPtr& cell);
    virtual void PopulatePositionDeltaComponent(const std::shared_ptr<Timing::DeltaVO>& cell);
    virtual void PopulateTyreAgeComponent(const Timing::CountVOPtr& cell);
    // The current stint into both compound badges.
    virtual void PopulateCompoundComponent(const Timing::StintVOPtr& cell);
    virtual void PopulateSector1DiffComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateSector2DiffComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateSector3DiffComponent(const Timing::TimeVOPtr& cell);
    virtual void PopulateLaptimeDiffComponent(const Timing::TimeVOPtr& cell);
    // The switch also takes the row's selection.
    virtual void PopulatePositionZComponent(const Timing::PositionZVOPtr& cell);

protected:
    using ItemRenderer::AddListeners;
    using ItemRenderer::RemoveListeners;
    void AddListeners() override;
    void RemoveListeners() override;
    void AddListeners(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& data) override;
    void RemoveListeners(const Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr& data) override;
    // What a derived renderer follows of a driver row; nothing here. Called with none for other data.
    virtual void AddListeners(Timing::DriverDataVO* data);
    virtual void RemoveListeners(Timing::DriverDataVO* data);

    // A derived renderer's subscriptions to its row, removed whenever the row goes.
    Quillory::Common::Behaviour::Bindings rowBindings_;

private:
    engine::Event<bool> isSelectedChanged_;
};

} // namespace Korvane::Display
