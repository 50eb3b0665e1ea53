/*
 * Ties the display types to the string names under which Addressables knows them, so that JSON
 * assets can be matched to a C++ type by name. The simple asset types are registered here
 * directly, then three helpers add the grid and panel entries. It keeps no state of its own.
 */
#include "display/DisplayAssetTypes.h"

#include "display/banners/RaceStateAssets.h"
#include "display/binding/TimeLooks.h"
#include "display/legend/StateDescriptor.h"
#include "display/panels/PanelPrototypes.h"
#include "display/panels/TelemetryComponent.h"
#include "display/grid/DataGridConfigurationJson.h"
#include "display/grid/GridPrototypes.h"
#include "engine/assets/Addressables.h"

namespace Korvane::Display {

void RegisterDisplayAssetTypes() {
    using engine::Addressables;
    // The string is separate from the template argument: renaming a C++ type leaves the registered
    // name as it was, so data that uses the name keeps working until the string is edited too.
    Addressables::RegisterJsonType<TimeAssets>("TimeAssets");
    Addressables::RegisterJsonType<TimeBoardAssets>("TimeBoardAssets");
    Addressables::RegisterJsonType<GapAssets>("GapAssets");
    // The name follows the list alias and not its element type, which here is DataComprareAsset.
    Addressables::RegisterJsonType<CompareAssets>("CompareAssets");
    Addressables::RegisterJsonType<SpeedAssets>("SpeedAssets");
    Addressables::RegisterJsonType<CountAssets>("CountAssets");
    Addressables::RegisterJsonType<DeltaAssets>("DeltaAssets");
    Addressables::RegisterJsonType<BackgroundAssets>("BackgroundAssets");
    Addressables::RegisterJsonType<SegmentAssets>("SegmentAssets");
    Addressables::RegisterJsonType<TyreAssets>("TyreAssets");
    Addressables::RegisterJsonType<StintAssets>("StintAssets");
    Addressables::RegisterJsonType<StintCompoundAssets>("StintCompoundAssets");
    Addressables::RegisterJsonType<BestStintAssets>("BestStintAssets");
    Addressables::RegisterJsonType<StintPageAssets>("StintPageAssets");
    Addressables::RegisterJsonType<PositionAssets>("PositionAssets");
    Addressables::RegisterJsonType<TyreCompoundStateAssets>("TyreCompoundStateAssets");
    Addressables::RegisterJsonType<TimelineAssets>("TimelineAssets");
    Addressables::RegisterJsonType<SessionProgressAssets>("SessionProgressAssets");
    Addressables::RegisterJsonType<RaceStateConfigs>("RaceStateConfigs");
    Addressables::RegisterJsonType<LegendAssets>("LegendAssets");
    Addressables::RegisterJsonType<LoadingScreenHintCollectionAsset>("LoadingScreenHintCollectionAsset");
    Addressables::RegisterJsonType<GearIndicatorStates>("GearIndicatorStates");
    Addressables::RegisterJsonType<DrsIndicatorStates>("DrsIndicatorStates");
    Addressables::RegisterJsonType<TelemetryGaugeRanges>("TelemetryGaugeRanges");
    // Grids and panels register their own types and prototypes, so a new one belongs in its helper
    // and not in the list above.
    RegisterDataGridAssetTypes();
    RegisterGridPrototypes();
    RegisterPanelPrototypes();
}

} // namespace Korvane::Display
