// Keeps its rect at an aspect ratio (width / height): one side follows the other, or the rect fits
// inside or envelops its parent, centred, in the layout step.
#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/UIBehaviour.h"

namespace engine {

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    std::string TypeName() const override { return "engine.AspectRatioFitter"; }

    AspectMode aspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode);
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { Fit(); }
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override;

private:
    void Fit();

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1;
    bool fitting_ = false;
};

} // namespace engine
