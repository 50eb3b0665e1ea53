// One mini-sector block: its background flashes the look of the segment's status (matched exactly);
// a status without a look leaves the block as it is.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/StateDisplayComponent.h"
#include "model/cells/SegmentVO.h"

namespace Korvane::Display {

class SegmentIndicatorRenderer : public StateDisplayComponent<Timing::SegmentVO> {
public:
    std::shared_ptr<const SegmentAssets> States;

    std::shared_ptr<SegmentAsset> GetState(StreamFeeds::TimingValueFlags status) const {
        if (!States) return nullptr;
        return States->Find([status](const SegmentAsset& look) { return look.Status == status; });
    }

protected:
    void ShowData(const Timing::SegmentVO* segment) override {
        if (!segment) return;
        if (auto look = GetState(segment->Status())) Flash(*look, "");
    }
};

} // namespace Korvane::Display
