// The chosen page layout: the view switcher (from start-up step 3) and the viewport, session and
// orientation configurations chosen for the page on show. A singleton of the application context.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "shell/common/ViewSwitcherConfig.h"
#include "shell/viewport/ViewportConfigVO.h"

#include <memory>
#include <vector>

namespace Korvane {

class ViewportConfigModel : public Framework::Model {
public:
    static constexpr const char* AutoViewSwitcherConfigName = "Application.Viewport.Auto";

    const std::shared_ptr<Korvane::ViewSwitcherConfig>& ViewSwitcherConfig() const {
        return _viewSwitcherConfig;
    }
    ViewportConfigModel& SetViewSwitcherConfig(std::shared_ptr<Korvane::ViewSwitcherConfig> value);
    const std::shared_ptr<Korvane::ViewportConfig>& ViewportConfig() const { return _viewportConfig; }
    ViewportConfigModel& SetViewportConfig(std::shared_ptr<Korvane::ViewportConfig> value);
    const std::shared_ptr<Korvane::SessionConfig>& SessionConfig() const { return _sessionConfig; }
    ViewportConfigModel& SetSessionConfig(std::shared_ptr<Korvane::SessionConfig> value);
    const std::shared_ptr<Korvane::OrientationConfig>& OrientationConfig() const {
        return _orientationConfig;
    }
    // Raises on a change, or always with raise.
    ViewportConfigModel& SetOrientationConfig(std::shared_ptr<Korvane::OrientationConfig> value,
                                              bool raise = false);

    bool AutoViewSwitcherConfig = true;

    // The settings' selectable entries: one per viewport of the view switcher, in order, then the
    // automatic one. Built on the first read that has a view switcher, then kept; none before.
    const std::vector<ViewportConfigVOPtr>* ViewSwitcherConfigs();
    // The entry of the current choice: the automatic one while the viewport is chosen automatically;
    // none without entries.
    ViewportConfigVOPtr SelectedViewportConfig();

    engine::Event<std::shared_ptr<Korvane::ViewSwitcherConfig>> OnViewSwitcherConfigChanged;
    engine::Event<std::shared_ptr<Korvane::ViewportConfig>> OnViewportConfigChanged;
    engine::Event<std::shared_ptr<Korvane::SessionConfig>> OnSessionConfigChanged;
    engine::Event<std::shared_ptr<Korvane::OrientationConfig>> OnOrientationConfigChanged;

private:
    std::shared_ptr<Korvane::ViewSwitcherConfig> _viewSwitcherConfig;
    std::shared_ptr<Korvane::ViewportConfig> _viewportConfig;
    std::shared_ptr<Korvane::SessionConfig> _sessionConfig;
    std::shared_ptr<Korvane::OrientationConfig> _orientationConfig;
    std::vector<ViewportConfigVOPtr> _entries;
};

} // namespace Korvane
