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

const std::vector<ViewportConfigVOPtr>* ViewportConfigModel::ViewSwitcherConfigs() {
    if (!_entries.empty()) return &_entries;
    if (!_viewSwitcherConfig) return nullptr;
    const auto& viewports = _viewSwitcherConfig->Viewports;
    for (std::size_t i = 0; i < viewports.size(); ++i) {
        auto entry = std::make_shared<ViewportConfigVO>();
        entry->SetOrder(static_cast<float>(i));
        entry->Config = viewports[i];
        if (viewports[i]) {
            entry->Name = viewports[i]->DisplayNameKey;
            entry->Filter = viewports[i]->Filter;
        }
        _entries.push_back(std::move(entry));
    }
    auto automatic = std::make_shared<ViewportConfigVO>();
    automatic->SetOrder(static_cast<float>(viewports.size()));
    automatic->Name = AutoViewSwitcherConfigName;
    _entries.push_back(std::move(automatic));
    return &_entries;
}

ViewportConfigVOPtr ViewportConfigModel::SelectedViewportConfig() {
    const auto* entries = ViewSwitcherConfigs();
    if (!entries) return nullptr;
    for (const auto& entry : *entries)
        if (AutoViewSwitcherConfig ? entry->Name == AutoViewSwitcherConfigName
                                   : entry->Config && entry->Config == _viewportConfig)
            return entry;
    return nullptr;
}

} // namespace Korvane
