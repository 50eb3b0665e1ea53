/*
 * Keeps margins set per orientation in a map, while the device's own margins are computed on each
 * call and not stored.
 */
#include "shell/screen/ScreenModel.h"

#include "engine/core/Log.h"

namespace Korvane {

void ScreenModel::SetSafeArea(engine::ScreenOrientation orientation, Margins margins) {
    auto found = safeAreas.find(orientation);
    if (found != safeAreas.end() && found->second == margins) return;
    // Stored before the event, so a listener that asks for this orientation gets the new margins.
    // The first margins for an orientation raise it even when they are all zero.
    safeAreas[orientation] = margins;
    if (SafeAreaChanged.HasListeners()) SafeAreaChanged.Invoke(orientation, margins);
}

Margins ScreenModel::GetSafeArea(engine::ScreenOrientation orientation) const {
    auto found = safeAreas.find(orientation);
    return found == safeAreas.end() ? Margins::Zero() : found->second;
}

Margins ScreenModel::GetSafeArea() const {
    const engine::Rect area = engine::Screen::safeArea();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    engine::Log::Info("Safe Area {0} w:{1}, h:{2}", area, width, height);
    Margins margins;
    // The rectangle is measured from the lower left: with a width of 2000, x 100 and area width
    // 1800, the right margin is 2000 - 1900 = 100 and the left is 100.
    margins.Right = width - (area.x + area.width);
    margins.Top = height - (area.y + area.height);
    margins.Left = area.x;
    margins.Bottom = area.y;
    return margins;
}

ScreenModel& ScreenModel::SetOrientation(engine::ScreenOrientation value) {
    Change(_orientation, value, OnOrientationChanged);
    return *this;
}

ScreenModel& ScreenModel::SetAutoRotate(bool value) {
    Change(_autoRotate, value, AutoRotateChanged);
    return *this;
}

} // namespace Korvane
