#include "shell/viewport/ViewportModel.h"

#include <cmath>

namespace Korvane {

namespace {

bool SameSize(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// NaN equals NaN; +0 equals -0.
bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

ViewportModel& ViewportModel::SetAspectRatio(float value) {
    if (SameFloat(value, _aspectRatio)) return *this;
    _aspectRatio = value;
    OnAspectRatioChanged.Invoke(value);
    return *this;
}

ViewportModel& ViewportModel::SetResolution(engine::Vector2 value) {
    if (SameSize(value, _resolution)) return *this;
    _resolution = value;
    OnResolutionChanged.Invoke(value);
    return *this;
}

ViewportModel& ViewportModel::SetIdealViewportSize(engine::Vector2 value) {
    if (SameSize(value, _idealViewportSize)) return *this;
    _idealViewportSize = value;
    OnIdealViewportSizeChanged.Invoke(value);
    return *this;
}

ViewportModel& ViewportModel::SetScreenDensity(float value) {
    if (SameFloat(value, _screenDensity)) return *this;
    _screenDensity = value;
    OnScreenDensityChanged.Invoke(value);
    return *this;
}

ViewportModel& ViewportModel::SetOrientation(ViewportOrientation value) {
    if (value == _orientation) return *this;
    _orientation = value;
    OnOrientationChanged.Invoke(value);
    return *this;
}

} // namespace Korvane
