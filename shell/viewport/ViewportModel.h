// The measured viewport of a session page: aspect ratio, the size turned to portrait, the ideal size for
// the choice of viewport, the density and the orientation. Setters store a changed value (sizes within
// 1e-5 of each other count as equal) and raise its event. A singleton of the session page context.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "shell/common/ViewSwitcherConfig.h"

namespace Korvane {

class ViewportModel : public Framework::Model {
public:
    float AspectRatio() const { return _aspectRatio; }
    engine::Vector2 Resolution() const { return _resolution; }
    engine::Vector2 IdealViewportSize() const { return _idealViewportSize; }
    float ScreenDensity() const { return _screenDensity; }
    ViewportOrientation Orientation() const { return _orientation; }

    ViewportModel& SetAspectRatio(float value);
    ViewportModel& SetResolution(engine::Vector2 value);
    ViewportModel& SetIdealViewportSize(engine::Vector2 value);
    ViewportModel& SetScreenDensity(float value);
    ViewportModel& SetOrientation(ViewportOrientation value);

    engine::Event<float> OnAspectRatioChanged;
    engine::Event<engine::Vector2> OnResolutionChanged;
    engine::Event<engine::Vector2> OnIdealViewportSizeChanged;
    engine::Event<float> OnScreenDensityChanged;
    engine::Event<ViewportOrientation> OnOrientationChanged;

private:
    float _aspectRatio = 0;
    engine::Vector2 _resolution;
    engine::Vector2 _idealViewportSize;
    float _screenDensity = 0;
    ViewportOrientation _orientation = ViewportOrientation::Unknown;
};

} // namespace Korvane
