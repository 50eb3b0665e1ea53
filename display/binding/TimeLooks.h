// How a time cell chooses its look: the asset of the cell's state (Hidden without a cell), else the
// Default asset, else the Hidden asset; none leaves the screen as it is. Serves every list of looks
// keyed by TimeState (the cells' TimeAsset, the sector boards' TimeBoardAsset).
#pragma once

#include "display/states/StateAssetList.h"
#include "display/states/StateAssets.h"
#include "model/cells/TimeVO.h"

#include <string>

namespace Korvane::Display {

using TimeAssets = StateAssetList<TimeAsset>;

template <class Look> struct TimeLookOf {
    std::shared_ptr<Look> Asset; // none: nothing changes on screen
    std::string Text;
};
using TimeLook = TimeLookOf<TimeAsset>;

template <class Look>
std::shared_ptr<Look> GetCurrentState(const StateAssetList<Look>* assets, Timing::TimeState state) {
    if (!assets) return nullptr;
    return assets->Find([state](const Look& look) { return look.TimeState == state; });
}

template <class Look>
TimeLookOf<Look> ResolveTimeLook(const StateAssetList<Look>* assets, const Timing::TimeVO* data) {
    Timing::TimeState key = data ? data->State() : Timing::TimeState::Hidden;
    auto asset = GetCurrentState(assets, key);
    if (!asset) asset = GetCurrentState(assets, Timing::TimeState::Default);
    if (!asset) asset = GetCurrentState(assets, Timing::TimeState::Hidden);
    return {std::move(asset), data ? data->Text() : std::string()};
}

} // namespace Korvane::Display
