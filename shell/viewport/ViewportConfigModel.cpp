#include "shell/viewport/ViewportConfigModel.h"

namespace Korvane {

namespace {

template <class T>
void Assign(std::shared_ptr<T>& field, std::shared_ptr<T> value, engine::Event<std::shared_ptr<T>>& event) {
    if (field == value) return;
    field = std::move(value);
    event.Invoke(field);
}

} // namespace

ViewportConfigModel&
ViewportConfigModel::SetViewSwitcherConfig(std::shared_ptr<Korvane::ViewSwitcherConfig> value) {
    Assign(_viewSwitcherConfig, std::move(value), OnViewSwitcherConfigChanged);
    return *this;
}

ViewportConfigModel& ViewportConfigModel::SetViewportConfig(std::shared_ptr<Korvane::ViewportConfig> value) {
    Assign(_viewportConfig, std::move(value), OnViewportConfigChanged);
    return *this;
}

ViewportConfigModel& ViewportConfigModel::SetSessionConfig(std::shared_ptr<Korvane::SessionConfig> value) {
    Assign(_sessionConfig, std::move(value), OnSessionConfigChanged);
    return *this;
}

ViewportConfigModel&
ViewportConfigModel::SetOrientationConfig(std::shared_ptr<Korvane::OrientationConfig> value, bool raise) {
    const bool changed = value != _orientationConfig;
    _orientationConfig = std::move(value);
    if (changed || raise) OnOrientationConfigChanged.Invoke(_orientationConfig);
    return *this;
}

} // namespace Korvane
