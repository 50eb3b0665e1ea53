/*
 * Holds the chosen layout and derives the settings' list of selectable viewports from it. The
 * setters store through Change and return the model for chaining. ViewSwitcherConfigs builds its
 * list lazily from the view switcher, and SelectedViewportConfig searches that list using the
 * automatic flag and the current viewport.
 */
#include "shell/viewport/ViewportConfigModel.h"

namespace Korvane {

ViewportConfigModel&
ViewportConfigModel::SetViewSwitcherConfig(std::shared_ptr<Korvane::ViewSwitcherConfig> value) {
    Change(_viewSwitcherConfig, std::move(value), OnViewSwitcherConfigChanged);
    return *this;
}

ViewportConfigModel& ViewportConfigModel::SetViewportConfig(std::shared_ptr<Korvane::ViewportConfig> value) {
    Change(_viewportConfig, std::move(value), OnViewportConfigChanged);
    return *this;
}

ViewportConfigModel& ViewportConfigModel::SetSessionConfig(std::shared_ptr<Korvane::SessionConfig> value) {
    Change(_sessionConfig, std::move(value), OnSessionConfigChanged);
    return *this;
}

ViewportConfigModel&
ViewportConfigModel::SetOrientationConfig(std::shared_ptr<Korvane::OrientationConfig> value, bool raise) {
    // Change has to stand left of the || because it does the storing: with raise first, a true
    // value would short-circuit and the new configuration would be lost. The event passes the
    // field, as value has been moved from.
    if (Change(_orientationConfig, std::move(value)) || raise) OnOrientationConfigChanged.Invoke(_orientationConfig);
    return *this;
}

const std::vector<ViewportConfigVOPtr>* ViewportConfigModel::ViewSwitcherConfigs() {
    // A built list holds at least the automatic entry, so an empty one means it has not been built
    // yet.
    if (!_entries.empty()) return &_entries;
    if (!_viewSwitcherConfig) return nullptr;
    const auto& viewports = _viewSwitcherConfig->Viewports;
    for (std::size_t i = 0; i < viewports.size(); ++i) {
        auto entry = std::make_shared<ViewportConfigVO>();
        entry->SetOrder(static_cast<float>(i));
        entry->Config = viewports[i];
        // A null viewport still gets an entry with its order but no name, which keeps list
        // positions equal to view switcher positions.
        if (viewports[i]) {
            entry->Name = viewports[i]->DisplayNameKey;
            entry->Filter = viewports[i]->Filter;
        }
        _entries.push_back(std::move(entry));
    }
    auto automatic = std::make_shared<ViewportConfigVO>();
    // With three viewports the orders are 0, 1 and 2, and the automatic entry gets 3.
    automatic->SetOrder(static_cast<float>(viewports.size()));
    automatic->Name = AutoViewSwitcherConfigName;
    _entries.push_back(std::move(automatic));
    return &_entries;
}

ViewportConfigVOPtr ViewportConfigModel::SelectedViewportConfig() {
    const auto* entries = ViewSwitcherConfigs();
    if (!entries) return nullptr;
    // A fixed choice is matched by pointer identity. The check on Config keeps entries without
    // one, such as the automatic entry, from matching while no viewport is stored.
    for (const auto& entry : *entries)
        if (AutoViewSwitcherConfig ? entry->Name == AutoViewSwitcherConfigName
                                   : entry->Config && entry->Config == _viewportConfig)
            return entry;
    return nullptr;
}

} // namespace Korvane
