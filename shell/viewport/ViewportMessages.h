// The viewport's notifications: a page's measured size changed; the user fixed a viewport size in the
// settings (none for the automatic entry).
#pragma once

#include "engine/core/Vector.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "shell/common/ViewSwitcherConfig.h"

#include <memory>
#include <string>

namespace Korvane {

class ScreenDimensionsChangedMessage : public Messaging::MessageOf<ScreenDimensionsChangedMessage> {
public:
    auto SetResolution(engine::Vector2 value) { return Set(Resolution, value); }
    auto SetScreenDensity(float value) { return Set(ScreenDensity, value); }

    engine::Vector2 Resolution;
    float ScreenDensity = 0;
};

class ViewportSizeChangedMessage : public Messaging::MessageOf<ViewportSizeChangedMessage> {
public:
    auto SetViewport(std::shared_ptr<ViewportConfig> value) { return Set(Viewport, std::move(value)); }
    auto SetName(std::string value) { return Set(Name, std::move(value)); }

    std::shared_ptr<ViewportConfig> Viewport;
    std::string Name;
};

} // namespace Korvane
