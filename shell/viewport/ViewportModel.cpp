/*
 * Stores the measured viewport values and raises an event for each one that really changes. The
 * setters share Store and differ in the comparison they hand it: a small tolerance for sizes,
 * equality with a NaN rule for floats and plain equality for the orientation.
 */
#include "shell/viewport/ViewportModel.h"

#include <cmath>
#include <functional>

namespace Korvane {

namespace {

bool SameSize(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Compares squared lengths to avoid a root: 1e-10 is the square of the 1e-5 tolerance.
    return dx * dx + dy * dy < 1e-10f;
}

// NaN equals NaN; +0 equals -0.
bool SameFloat(float a, float b) {
    // A 0 x 0 measure gives an aspect ratio of 0 / 0, which is NaN; without the second test,
    // repeating it would raise the event each time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

namespace {

// Stores a value that `same` does not find equal to the field and raises the event.
template <class T, class Same>
ViewportModel& Store(ViewportModel& model, T& field, T value, engine::Event<T>& changed, Same same) {
    if (same(value, field)) return model;
    // Stored before the event, so a listener that reads the model sees the new value.
    field = value;
    changed.Invoke(value);
    return model;
}

} // namespace

ViewportModel& ViewportModel::SetAspectRatio(float value) {
    return Store(*this, _aspectRatio, value, OnAspectRatioChanged, SameFloat);
}

ViewportModel& ViewportModel::SetResolution(engine::Vector2 value) {
    return Store(*this, _resolution, value, OnResolutionChanged, SameSize);
}

ViewportModel& ViewportModel::SetIdealViewportSize(engine::Vector2 value) {
    return Store(*this, _idealViewportSize, value, OnIdealViewportSizeChanged, SameSize);
}

ViewportModel& ViewportModel::SetScreenDensity(float value) {
    return Store(*this, _screenDensity, value, OnScreenDensityChanged, SameFloat);
}

ViewportModel& ViewportModel::SetOrientation(ViewportOrientation value) {
    return Store(*this, _orientation, value, OnOrientationChanged, std::equal_to<>());
}

} // namespace Korvane
