// A difference between two compared drivers (last lap, a sector, best lap): the look of the
// difference's faster-or-slower state with its text. It listens to the difference state as well as the
// text, so a trend that turns without a new text recolours the cell. A value that is no difference
// counts as none, which leaves the cell as it is; one in the Unknown state (nothing compared, as the
// first selected driver compared with itself) shows no text. An interval difference is always a
// comparison: its Unknown state only says it has no trend yet.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/TimeDiffVO.h"

namespace Korvane::Display {

class TimeDiffComponent : public StateDisplayComponent<Timing::TimeDiffVO> {
public:
    std::shared_ptr<const Display::CompareAssets> CompareAssets;

    using StateDisplayComponent::SetData;
    void SetData(const Timing::TimeVOPtr& value) { SetData(std::dynamic_pointer_cast<Timing::TimeDiffVO>(value)); }

    std::shared_ptr<DataComprareAsset> GetCurrentState(Timing::DataOffsetState state) const {
        if (!CompareAssets) return nullptr;
        return CompareAssets->Find([state](const DataComprareAsset& look) { return look.State == state; });
    }

protected:
    void ShowData(const Timing::TimeDiffVO* data) override {
        if (!data) return;
        // Without a comparison (the reference driver's own times) there is no difference to show.
        const bool compared = data->State() != Timing::DataOffsetState::Unknown ||
                              dynamic_cast<const Timing::IntervalDiffVO*>(data) != nullptr;
        if (auto look = GetCurrentState(data->State())) Flash(*look, compared ? data->Text() : std::string());
    }
};

class LaptimeDiffComponent : public TimeDiffComponent {};
class SectorDiffComponent : public TimeDiffComponent {};
class BestLaptimeDiffComponent : public TimeDiffComponent {};

} // namespace Korvane::Display
