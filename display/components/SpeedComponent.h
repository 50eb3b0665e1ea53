// The speed cells (speed trap, top speed, sector and best sector speeds): the look of the value's
// state, no fallback; a state without a look is logged on every update and the cell keeps its look.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "engine/core/Log.h"
#include "model/cells/SpeedVO.h"

namespace Korvane::Display {

class SpeedComponent : public StateDisplayComponent<Timing::SpeedVO> {
public:
    std::shared_ptr<const SpeedAssets> Assets;

    std::shared_ptr<SpeedAsset> GetCurrentState(Timing::SpeedState state) const {
        if (!Assets) return nullptr;
        return Assets->Find([state](const SpeedAsset& look) { return look.State == state; });
    }

protected:
    void ShowData(const Timing::SpeedVO* data) override {
        if (!data) return;
        auto look = GetCurrentState(data->State());
        if (!look) {
            engine::Log::Error("[{0}] Error getting state {1}", gameObject().name(), static_cast<int>(data->State()));
            return;
        }
        Flash(*look, data->Text());
    }
};

class TopSpeedComponent : public SpeedComponent {};
class SectorSpeedComponent : public SpeedComponent {};
class BestSectorSpeedComponent : public SpeedComponent {};

} // namespace Korvane::Display
