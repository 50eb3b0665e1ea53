// A car's live telemetry: brake, throttle, engine-speed and car-speed gauges, the two counting dials,
// and the gear and DRS indicators, each found among the component's descendants (any may be missing).
// Every change of the bound telemetry invalidates; the readouts take the values once at the end of the
// frame, so one tick's six changes give one update.
#pragma once

#include "display/components/IndicatorComponent.h"
#include "display/panels/TelemetryGauges.h"
#include "display/states/StateAssetList.h"
#include "framework/components/Bindings.h"

namespace Korvane::Display {

using TelemetryGaugeRanges = StateAssetList<GaugeRange>;

class TelemetryComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<BrakeGuageComponent> BrakeGuage;
    engine::Ref<ThrottleGuageComponent> ThrottleGuage;
    engine::Ref<EngineSpeedGuageComponent> EngineSpeedGuage;
    engine::Ref<CarSpeedGuageComponent> CarSpeedGuage;
    engine::Ref<EngineSpeedDialComponent> EngineSpeedDial;
    engine::Ref<CarSpeedDialComponent> CarSpeedDial;
    engine::Ref<DrsIndicatorComponent> DrsIndicator;
    engine::Ref<GearIndicatorComponent> GearIndicator;

    // Builds the readouts on its own object: speed, gear and DRS on top, then a bar for engine speed,
    // throttle and brake, with the gauges' ranges and the indicators' looks.
    void Build(std::shared_ptr<const TelemetryGaugeRanges> ranges, std::shared_ptr<const GearIndicatorStates> gears,
               std::shared_ptr<const DrsIndicatorStates> drs);

    const Timing::TelemetryVOPtr& Data() const { return data_; }
    // Always moves the listeners to the new telemetry (also to the same one) and invalidates.
    void SetData(Timing::TelemetryVOPtr value);
    void PopulateUI();

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;

private:
    void FindReadouts();
    void Listen();

    Timing::TelemetryVOPtr data_;
    Quillory::Common::Behaviour::Bindings dataBindings_;
};

} // namespace Korvane::Display
