/*
 * Grows a strip of blocks to match a segment list and hands each block its entry's value. On a new
 * count, SetSegmentVOs and SetSegmentLength both go through SpwanSegment, which adds only the
 * blocks still lacking and ends in ApplyLayout, where the new width is set and announced. The
 * blocks must exist before values are handed out, so the count is settled first.
 */
#include "display/components/SegmentComponent.h"

#include "display/grid/DataGridMessages.h"
#include "engine/canvas/RectTransform.h"
#include "ui/builder/Built.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Built;

void SegmentComponent::SetSegmentVOs(const SegmentListPtr& list) {
    if (!list) return;
    // The first list is kept by pointer; entries of a different list are later copied into it, so
    // SegmentVOs() keeps returning the same list.
    if (!segmentVOs_) segmentVOs_ = list;
    if (static_cast<int>(list->size()) != segmentLength_) {
        segmentLength_ = static_cast<int>(list->size());
        SpwanSegment(segmentLength_);
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (segmentVOs_ != list && i < segmentVOs_->size()) (*segmentVOs_)[i] = (*list)[i];
        const auto& holder = (*list)[i];
        if (auto* block = i < blocks_.size() ? blocks_[i].Get() : nullptr)
            block->SetData(holder ? holder->Value() : nullptr);
    }
}

void SegmentComponent::SetSegmentLength(int value) {
    if (!Change(segmentLength_, value)) return;
    SpwanSegment(value);
}

void SegmentComponent::SpwanSegment(int count) {
    const int missing = count - static_cast<int>(blocks_.size());
    if (missing <= 0) return;
    Built strip(gameObject());
    if (blocks_.empty()) strip.Row(BlockSpacing);
    for (int i = 0; i < missing; ++i) {
        Built cell = strip.Cell("Segment" + std::to_string(blocks_.size()), BlockWidth);
        auto& block = cell.Add<SegmentIndicatorRenderer>();
        block.States = States;
        block.Flashable = &BuildFlashable(cell.object());
        blocks_.emplace_back(&block);
    }
    ApplyLayout();
}

// Gaps lie only between blocks: 3 blocks at 6 wide and 2 apart give 3 * 6 + 2 * 2 = 22.
float SegmentComponent::RectWidth() const {
    const int n = static_cast<int>(blocks_.size());
    return n > 0 ? n * BlockWidth + (n - 1) * BlockSpacing : 0;
}

void SegmentComponent::ApplyLayout() {
    if (auto* rect = Transform()) rect->SetSizeWithCurrentAnchors(0, RectWidth());
    SetPreferredWidth(RectWidth());
    DispatchOnHeaderWidthChange(RectWidth());
}

void SegmentComponent::DispatchOnHeaderWidthChange(float width) {
    Dispatcher(CellWidthChangeMessage::InstanceOf()->SetWidth(width));
    OnWidthChange.Invoke(width);
}

} // namespace Korvane::Display
