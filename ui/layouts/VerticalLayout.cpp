/*
 * Works on a sorted copy of the child list in three guarded stages: order, preferred heights, then
 * sizes and positions. A failure in the preferred heights ends the pass, since the shares are
 * computed from them. GetHeight decides each height, and a subclass can override it without
 * touching the stacking.
 */
#include "ui/layouts/VerticalLayout.h"

#include "ui/component/IUIComponent.h"

#include <algorithm>
#include <exception>

namespace Quillory::Sprigo::UI::Component::Layouts {

void VerticalLayout::ApplyLayout(IUIComponent& parent, const std::vector<IUIComponent*>& children) {
    std::vector<IUIComponent*> sorted = children;
    // The comparator and the later loops dereference each pointer, so nulls must go first.
    std::erase(sorted, nullptr);
    try {
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](IUIComponent* a, IUIComponent* b) { return a->Order() < b->Order(); });
    } catch (const std::exception& e) {
        LogStage("ApplyLayout", e);
    }
    try {
        for (IUIComponent* child : sorted)
            child->SetPreferredHeight(std::max(child->MinimumHeight(), PreferredOrAll(child->PreferredHeight())));
    } catch (const std::exception& e) {
        LogStage("UpdatePreferredHeight", e);
        return;
    }
    if (sorted.empty()) return;
    try {
        float sum = 0;
        for (IUIComponent* child : sorted)
            sum += child->PreferredHeight();
        const float scalar = parent.ObservedHeight() / sum;
        float available = parent.ObservedHeight();
        float y = 0, total = 0;
        for (IUIComponent* child : sorted) {
            const float width = FitWidthToParent ? parent.ObservedWidth() : child->PreferredWidth();
            const float height = GetHeight(parent, *child, available, scalar);
            child->SetX(0).SetY(y).SetWidth(width).SetHeight(height);
            child->UpdatePosition();
            total += height;
            available -= height;
            // Positions run downwards as negative values: heights 30 and 50 put the children at 0
            // and -30, with a total of 80.
            y -= height;
        }
        if (!FitHeightToParent) parent.SetHeight(total);
    } catch (const std::exception& e) {
        LogStage("UpdateHeight", e);
    }
}

float VerticalLayout::GetHeight(IUIComponent&, IUIComponent& cell, float availableHeight, float heightScalar) {
    if (!FitHeightToParent) return std::max(cell.PreferredHeight(), cell.ObservedHeight());
    // With 60 left, a minimum of 20, a preferred 100 scaled by 0.4 and a measured 50, the cell
    // gets 50; with only 45 left it gets 45.
    return std::min(availableHeight, std::max({cell.MinimumHeight(), cell.PreferredHeight() * heightScalar,
                                               cell.ObservedHeight()}));
}

} // namespace Quillory::Sprigo::UI::Component::Layouts
