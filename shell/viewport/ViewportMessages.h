// The viewport's notifications: a page's measured size changed; the user fixed a viewport size in the
// settings (none for the automatic entry).
#pragma once

#include "engine/core/Vector.h"
#include "framework/messages/Message.h"
#include "shell/common/ViewSwitcherConfig.h"

#include <memory>
#include <string>

namespace Korvane {

class ScreenDimensionsChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ScreenDimensionsChangedMessage> InstanceOf() {
        return std::make_shared<ScreenDimensionsChangedMessage>();
    }
    std::shared_ptr<ScreenDimensionsChangedMessage> SetResolution(engine::Vector2 value) {
        Resolution = value;
        return SharedFrom(this);
    }
    std::shared_ptr<ScreenDimensionsChangedMessage> SetScreenDensity(float value) {
        ScreenDensity = value;
        return SharedFrom(this);
    }

    engine::Vector2 Resolution;
    float ScreenDensity = 0;
};

class ViewportSizeChangedMessage : public Quillory::Velloch::Framework::Messaging::Message {
public:
    static std::shared_ptr<ViewportSizeChangedMessage> InstanceOf() {
        return std::make_shared<ViewportSizeChangedMessage>();
    }
    std::shared_ptr<ViewportSizeChangedMessage> SetViewport(std::shared_ptr<ViewportConfig> value) {
        Viewport = std::move(value);
        return SharedFrom(this);
    }
    std::shared_ptr<ViewportSizeChangedMessage> SetName(std::string value) {
        Name = std::move(value);
        return SharedFrom(this);
    }

    std::shared_ptr<ViewportConfig> Viewport;
    std::string Name;
};

} // namespace Korvane
