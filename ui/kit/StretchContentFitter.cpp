/*
 * Sizes a rect on each axis to its content, but never below its parent's size. Changing a fit mode
 * only marks the layout for rebuild; Fit does the sizing.
 */
#include "ui/kit/StretchContentFitter.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/LayoutUtility.h"
#include "engine/canvas/RectTransform.h"
#include "framework/values/Equality.h"

#include <algorithm>

namespace Korvane::Common::UI::Components::Common {

using Quillory::Common::Model::Change;

void StretchContentFitter::SetHorizontalFit(FitMode mode) {
    if (Change(horizontalFit_, mode)) SetDirty();
}

void StretchContentFitter::SetVerticalFit(FitMode mode) {
    if (Change(verticalFit_, mode)) SetDirty();
}

void StretchContentFitter::OnDisable() {
    // Marks directly, because SetDirty does so only for an active and enabled component.
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void StretchContentFitter::SetDirty() {
    if (isActiveAndEnabled()) engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void StretchContentFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // The axis keeps the size it has.
    if (mode == FitMode::Unconstrained) return;
    engine::RectTransform& rect = rectTransform();
    const float content = mode == FitMode::MinSize ? engine::LayoutUtility::GetMinSize(rect, axis)
                                                   : engine::LayoutUtility::GetPreferredSize(rect, axis);
    const engine::RectTransform* parent = rect.parentRect();
    // Without a parent the lower bound is 0.
    const float least = parent ? (axis == 0 ? parent->rect().width : parent->rect().height) : 0;
    // With a parent of 500, content of 300 gives 500 and content of 700 gives 700.
    rect.SetSizeWithCurrentAnchors(axis, std::max(content, least));
}

} // namespace Korvane::Common::UI::Components::Common
