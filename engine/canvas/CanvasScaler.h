// Sets its canvas's scale factor each frame before layout: a constant factor, one that follows the
// screen size against a reference resolution (matching width, height or a blend of both in log space,
// or expanding / shrinking to fit), or one that keeps physical sizes from the screen's dpi.
#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Vector.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    std::string TypeName() const override { return "engine.CanvasScaler"; }

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches width, 1 height.
    float matchWidthOrHeight = 0;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;
    float referencePixelsPerUnit = 100;

    // The factor for a screen of that size and density.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // Applies the factor to the canvas now.
    void Handle();
};

} // namespace engine
