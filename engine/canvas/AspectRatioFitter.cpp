#include "engine/canvas/AspectRatioFitter.h"

#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    if (aspectMode_ == mode) return;
    aspectMode_ = mode;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    ratio = std::clamp(ratio, 0.001f, 1000.0f);
    if (aspectRatio_ == ratio) return;
    aspectRatio_ = ratio;
    SetDirty();
}

void AspectRatioFitter::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void AspectRatioFitter::OnRectTransformDimensionsChange() {
    if (!fitting_) SetDirty();
}

void AspectRatioFitter::Fit() {
    RectTransform& rect = rectTransform();
    fitting_ = true;
    switch (aspectMode_) {
    case AspectMode::None:
        break;
    case AspectMode::WidthControlsHeight:
        rect.SetSizeWithCurrentAnchors(1, rect.rect().width / aspectRatio_);
        break;
    case AspectMode::HeightControlsWidth:
        rect.SetSizeWithCurrentAnchors(0, rect.rect().height * aspectRatio_);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        RectTransform* parent = rect.parentRect();
        if (!parent) break;
        const Vector2 parentSize = parent->rect().size();
        if (parentSize.y <= 0) break;
        const bool widthLimits =
            (parentSize.x / parentSize.y < aspectRatio_) == (aspectMode_ == AspectMode::FitInParent);
        Vector2 delta;
        if (widthLimits)
            delta.y = parentSize.x / aspectRatio_ - parentSize.y;
        else
            delta.x = parentSize.y * aspectRatio_ - parentSize.x;
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta(delta);
        break;
    }
    }
    fitting_ = false;
}

} // namespace engine
