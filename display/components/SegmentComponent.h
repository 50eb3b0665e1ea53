// The strip of mini-sector blocks of one sector, left to right. Blocks are made as the sector's list
// grows and never removed; each new count lays the strip out again and announces its width once.
#pragma once

#include "display/components/SegmentIndicatorRenderer.h"
#include "engine/core/Event.h"
#include "model/cells/TimeVO.h"
#include "ui/component/UIComponent.h"

#include <vector>

namespace Korvane::Display {

class SegmentComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    using SegmentList = Timing::SectorTimeVO::SegmentList;
    using SegmentListPtr = Timing::SectorTimeVO::SegmentListPtr;

    engine::Event<float> OnWidthChange;
    std::shared_ptr<const SegmentAssets> States;
    float BlockWidth = 6;
    float BlockSpacing = 2;

    const SegmentListPtr& SegmentVOs() const { return segmentVOs_; }
    // Binds block i to entry i; a list of another count first makes blocks up to it.
    void SetSegmentVOs(const SegmentListPtr& list);
    int SegmentLength() const { return segmentLength_; }
    void SetSegmentLength(int value);
    const std::vector<engine::Ref<SegmentIndicatorRenderer>>& SegmentBlocks() const { return blocks_; }
    void SpwanSegment(int count);
    void ApplyLayout();
    void DispatchOnHeaderWidthChange(float width);
    float RectWidth() const;

private:
    SegmentListPtr segmentVOs_;
    int segmentLength_ = 0;
    std::vector<engine::Ref<SegmentIndicatorRenderer>> blocks_;
};

} // namespace Korvane::Display
