#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        const float rx = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1;
        const float ry = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float logWidth = std::log2(std::max(rx, 1e-6f)), logHeight = std::log2(std::max(ry, 1e-6f));
            return std::pow(2.0f,
                            Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
        }
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        }
        return 1;
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float screenDpi = dpi > 0 ? dpi : fallbackScreenDPI;
        float unitsPerInch = 72;
        switch (physicalUnit) {
        case Unit::Centimeters:
            unitsPerInch = 2.54f;
            break;
        case Unit::Millimeters:
            unitsPerInch = 25.4f;
            break;
        case Unit::Inches:
            unitsPerInch = 1;
            break;
        case Unit::Points:
            unitsPerInch = 72;
            break;
        case Unit::Picas:
            unitsPerInch = 6;
            break;
        }
        return screenDpi / unitsPerInch;
    }
    }
    return 1;
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    const float factor = ComputeScaleFactor(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, Screen::dpi());
    canvas->SetScaleFactor(factor > 0 ? factor : 1);
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

} // namespace engine
