/*
 * Adds a device class to the choice of canvas. The class is judged from the screen when the
 * watched rect changes and again in each commit, and the base class then builds from whatever
 * prototype GetCanvasPrototype picks for it.
 */
#include "shell/orientation/DeviceReactiveDynamicOrientationSwitcher.h"

#include "engine/canvas/RectTransform.h"
#include "framework/values/Equality.h"

namespace Korvane {

using Quillory::Common::Model::Change;

void DeviceReactiveDynamicOrientationSwitcher::SetDeviceType(DeviceTypes value) {
    if (!Change(deviceType_, value)) return;
    Invalidate();
}

// Judged from the screen, not stored through the setter, so a judgement alone rebuilds nothing.
void DeviceReactiveDynamicOrientationSwitcher::JudgeDeviceType() {
    deviceType_ = DeviceTypeOf(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

void DeviceReactiveDynamicOrientationSwitcher::CommitProperties() {
    // Must come before the base commit, which rebuilds the instance and reads deviceType_ through
    // GetCanvasPrototype.
    JudgeDeviceType();
    DynamicOrientationSwitcher::CommitProperties();
}

void DeviceReactiveDynamicOrientationSwitcher::Process(const engine::RectTransform* watched) {
    DynamicOrientationSwitcher::Process(watched);
    if (!watched) return;
    const engine::Rect rect = watched->rect();
    // lastRect_ starts unset, so the first watched rect is always judged.
    if (lastRect_ && *lastRect_ == rect) return;
    lastRect_ = rect;
    JudgeDeviceType();
}

const OrientationCanvasPrototype*
DeviceReactiveDynamicOrientationSwitcher::First(DeviceTypes type,
                                                engine::ScreenOrientation orientation) const {
    for (const auto& prototype : CanvasPrototypes)
        if (prototype.DeviceType == type && prototype.Serves(orientation)) return &prototype;
    return nullptr;
}

const OrientationCanvasPrototype*
DeviceReactiveDynamicOrientationSwitcher::GetCanvasPrototype(engine::ScreenOrientation orientation) const {
    if (const auto* found = First(deviceType_, orientation)) return found;
    return deviceType_ == DeviceTypes::Desktop ? First(DeviceTypes::Tablet, orientation) : nullptr;
}

} // namespace Korvane
