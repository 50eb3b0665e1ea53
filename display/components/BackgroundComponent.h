// The row background: the look of the row's state for its parity (a look marked Even serves the odd
// labels 1, 3, 5, the row's first, third and fifth lines); only the background colour flashes.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/BackgroundVO.h"

namespace Korvane::Display {

class BackgroundComponent : public StateDisplayComponent<Timing::BackgroundVO> {
public:
    std::shared_ptr<const Display::BackgroundAssets> BackgroundAssets;

    std::shared_ptr<BackgroundAsset> GetCurrentState(Timing::BackgroundState state, bool isEven) const {
        if (!BackgroundAssets) return nullptr;
        return BackgroundAssets->Find(
            [&](const BackgroundAsset& look) { return look.BackgroundState == state && look.Even == isEven; });
    }

protected:
    void ShowData(const Timing::BackgroundVO* data) override {
        if (!data) return;
        const auto look = GetCurrentState(data->GetBackgroundState(), data->PositionLabel() % 2 != 0);
        if (!look) return;
        if (auto* flashable = EnsureFlashable()) flashable->Flash("", nullptr, look->BackgroundColour, nullptr, "");
    }
};

} // namespace Korvane::Display
