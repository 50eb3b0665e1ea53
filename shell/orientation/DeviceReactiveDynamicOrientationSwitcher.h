// A switcher that also tells phones from tablets: it takes only device-specific canvases, the first for
// its device class and orientation (a desktop falls back to the tablet's). A new screen size re-judges
// the device class, which takes effect at the next rebuild.
#pragma once

#include "engine/core/Rect.h"
#include "shell/orientation/DynamicOrientationSwitcher.h"

#include <optional>

namespace Korvane {

class DeviceReactiveDynamicOrientationSwitcher : public DynamicOrientationSwitcher {
public:
    DeviceTypes deviceType() const { return deviceType_; }
    void SetDeviceType(DeviceTypes value);

protected:
    void CommitProperties() override;
    const OrientationCanvasPrototype*
    GetCanvasPrototype(engine::ScreenOrientation orientation) const override;
    void Process(const engine::RectTransform* watched) override;

private:
    void JudgeDeviceType();
    const OrientationCanvasPrototype* First(DeviceTypes type, engine::ScreenOrientation orientation) const;

    DeviceTypes deviceType_ = DeviceTypes::Mobile;
    std::optional<engine::Rect> lastRect_;
};

} // namespace Korvane
