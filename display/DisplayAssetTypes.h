// The catalogue types of the display subsystem: grid configurations and the state looks of each
// display component family.
#pragma once

#include "display/states/StateAssetList.h"
#include "display/states/StateAssets.h"
#include "model/cells/IndicatorState.h"

namespace Korvane::Display {

using TimeBoardAssets = StateAssetList<TimeBoardAsset>;
using GapAssets = StateAssetList<GapAsset>;
using CompareAssets = StateAssetList<DataComprareAsset>;
using SpeedAssets = StateAssetList<SpeedAsset>;
using CountAssets = StateAssetList<CountAsset>;
using DeltaAssets = StateAssetList<DeltaAsset>;
using BackgroundAssets = StateAssetList<BackgroundAsset>;
using SegmentAssets = StateAssetList<SegmentAsset>;
using TyreAssets = StateAssetList<TyreAsset>;
using StintAssets = StateAssetList<StintAsset>;
using StintCompoundAssets = StateAssetList<StintCompoundAsset>;
using BestStintAssets = StateAssetList<BestStintAsset>;
using StintPageAssets = StateAssetList<StintPageAsset>;
using PositionAssets = StateAssetList<PositionAsset>;
using TyreCompoundStateAssets = StateAssetList<TyreCompoundStateAsset>;
using TimelineAssets = StateAssetList<TimelineAsset>;
using GearIndicatorStates = StateAssetList<Timing::GearIndicatorState>;
using DrsIndicatorStates = StateAssetList<Timing::DrsIndicatorState>;

// Registers every type above under its alias name ("TimeAssets", "SpeedAssets", ...), TimeAssets, the
// session-state looks, the legend and tips, the telemetry gauges' ranges, "DataGridConfiguration", the
// grid prototypes and the driver panels' prototypes.
void RegisterDisplayAssetTypes();

} // namespace Korvane::Display
