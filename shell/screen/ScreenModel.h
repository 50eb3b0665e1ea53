// What the module knows of the device screen: the host's safe-area insets per orientation, the
// high-density factor and the logical size, and the screen orientation. A singleton of the
// application context. Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Screen.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "shell/screen/SafeArea.h"

#include <map>

namespace Korvane {

class ScreenModel : public Framework::Model {
public:
    static constexpr float HDPI = 2;
    static float LogicalWidth() { return engine::Screen::width() / HDPI; }
    static float LogicalHeight() { return engine::Screen::height() / HDPI; }

    // Stores margins that differ from those held for the orientation, and raises SafeAreaChanged.
    void SetSafeArea(engine::ScreenOrientation orientation, Margins margins);
    Margins GetSafeArea(engine::ScreenOrientation orientation) const;
    // The device's own safe area in pixels, from the screen's safe rectangle.
    Margins GetSafeArea() const;

    engine::ScreenOrientation Orientation() const { return _orientation; }
    ScreenModel& SetOrientation(engine::ScreenOrientation value);
    bool AutoRotate() const { return _autoRotate; }
    ScreenModel& SetAutoRotate(bool value);

    engine::Event<engine::ScreenOrientation, Margins> SafeAreaChanged;
    engine::Event<engine::ScreenOrientation> OnOrientationChanged;
    engine::Event<bool> AutoRotateChanged;

private:
    std::map<engine::ScreenOrientation, Margins> safeAreas;
    engine::ScreenOrientation _orientation = engine::ScreenOrientation::Unknown;
    bool _autoRotate = false;
};

} // namespace Korvane
