// How a time cell chooses its look: the asset of the cell's state (Hidden without a cell), else the
// Default asset, else the Hidden asset; none leaves the screen as it is.
#pragma once

#include "display/states/StateAssetList.h"
#include "display/states/StateAssets.h"
#include "model/cells/TimeVO.h"

#include <string>

namespace Korvane::Display {

using TimeAssets = StateAssetList<TimeAsset>;

struct TimeLook {
    std::shared_ptr<TimeAsset> Asset; // none: nothing changes on screen
    std::string Text;
};

inline std::shared_ptr<TimeAsset> GetCurrentState(const TimeAssets* assets, Timing::TimeState state) {
    if (!assets) return nullptr;
    return assets->Find([state](const TimeAsset& look) { return look.TimeState == state; });
}

inline TimeLook ResolveTimeLook(const TimeAssets* assets, const Timing::TimeVO* data) {
    Timing::TimeState key = data ? data->State() : Timing::TimeState::Hidden;
    auto asset = GetCurrentState(assets, key);
    if (!asset) asset = GetCurrentState(assets, Timing::TimeState::Default);
    if (!asset) asset = GetCurrentState(assets, Timing::TimeState::Hidden);
    return {std::move(asset), data ? data->Text() : std::string()};
}

} // namespace Korvane::Display
