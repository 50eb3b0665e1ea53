/*
 * Measures and places children along one line, for both the row and the column group. Every pass
 * is described by two values: the axis being handled and whether the group stacks vertically;
 * together they tell whether the pass runs along the line or across it. CalcAlongAxis stores min,
 * preferred and flexible totals for an axis, and SetChildrenAlongAxis reads them back to divide
 * the real size, so the first must have run for that axis before the second. Both get child sizes
 * from GetChildSizes, which keeps measuring and placing in agreement.
 */
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"

#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// A child whose size isn't controlled reports its present sizeDelta as both min and preferred, so
// it is never planned smaller or larger than it is. Force-expand can still give it a flexible
// share, which widens its slot and not the child.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        const auto sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when measuring across the line: the height of a row (false ^ true) or the width of a
    // column (true ^ false).
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (const auto& each : rectChildren()) {
        RectTransform* child = each.Get();
        if (!child) continue;
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the children lie side by side, so the largest one decides and the
            // padding is counted once per candidate instead of being summed.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child; the last one separates nothing. Three children of
    // 50 with spacing 10 come to 180, then 170.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a preferred size below its min, so the total is raised to keep preferred
    // from falling under min.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect r = rectTransform().rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    auto childSizeDelta = [axis](const RectTransform& child) {
        return axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (const auto& each : rectChildren()) {
            RectTransform* child = each.Get();
            if (!child) continue;
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // The inner std::max keeps the clamp's bounds in order. With size 200, inner size 180,
            // min 50 and preferred 120, an inflexible child gets 120 and a flexible one 180.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, required);
            // An uncontrolled child keeps its size and is aligned inside the slot: a child of 100
            // in a slot of 180 at alignment 0.5 moves 40 in.
            if (controlSize)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - childSizeDelta(*child)) * alignment);
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is shifted by the alignment instead.
        // The stored total includes padding, which is taken out because the offset is asked for
        // the content alone.
        if (GetTotalFlexibleSize(axis) == 0)
            position = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Says how far children grow from min to preferred. With totals of 100 and 200 and a size of
    // 150 it is 0.5, so a child with min 20 and preferred 60 gets 40. Equal totals skip the
    // division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (const auto& each : rectChildren()) {
        RectTransform* child = each.Get();
        if (!child) continue;
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize =
            Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - childSizeDelta(*child)) * alignment);
        // Advances by the slot, not by the child's own size, so an uncontrolled child doesn't
        // shift the slots after it.
        position += childSize + spacing_;
    }
}

} // namespace engine
