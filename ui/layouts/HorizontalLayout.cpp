/*
 * Settles each child's preferred width first, then shares out the parent's width in a second pass
 * that also places the children. The first pass writes its result back to the child, and the
 * second reads it for the sum and the scaling.
 */
#include "ui/layouts/HorizontalLayout.h"

#include "ui/component/IUIComponent.h"

#include <algorithm>
#include <exception>

namespace Quillory::Sprigo::UI::Component::Layouts {

void HorizontalLayout::ApplyLayout(IUIComponent& parent, const std::vector<IUIComponent*>& children) {
    try {
        for (IUIComponent* child : children)
            if (child) child->SetPreferredWidth(std::max(child->MinimumWidth(), PreferredOrAll(child->PreferredWidth())));
    } catch (const std::exception& e) {
        LogStage("UpdatePreferredWidth", e);
        return;
    }
    if (children.empty()) return;
    try {
        float sum = 0;
        for (IUIComponent* child : children)
            if (child) sum += child->PreferredWidth();
        const float scalar = parent.ObservedWidth() / sum;
        float available = parent.ObservedWidth();
        float x = 0;
        for (IUIComponent* child : children) {
            if (!child) continue;
            // The cap is the width still left, so an earlier minimum can narrow later children: in
            // a parent of 100, two children preferring 80 scale to 50 each, but a minimum of 80 on
            // the first leaves the second 20.
            const float width = FitWidthToParent
                                    ? std::min(available, std::max(child->MinimumWidth(), child->PreferredWidth() * scalar))
                                    : child->PreferredWidth();
            const float height = FitHeightToParent ? parent.ObservedHeight() : child->PreferredHeight();
            child->SetX(x).SetY(0).SetWidth(width).SetHeight(height);
            child->UpdatePosition();
            x += width;
            available -= width;
        }
        if (!FitWidthToParent) parent.SetWidth(x);
    } catch (const std::exception& e) {
        LogStage("UpdateWidth", e);
    }
}

} // namespace Quillory::Sprigo::UI::Component::Layouts
