// Sizes its rect to its content along each axis, never smaller than its parent: the larger of its
// layout min or preferred size (by the axis's fit mode) and the parent's width or height, in the
// layout step. An Unconstrained axis is left alone.
#pragma once

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/UIBehaviour.h"

namespace Korvane::Common::UI::Components::Common {

class StretchContentFitter : public engine::UIBehaviour, public engine::ILayoutSelfController {
public:
    using FitMode = engine::ContentSizeFitter::FitMode;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void SetDirty();
    void Fit(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace Korvane::Common::UI::Components::Common
