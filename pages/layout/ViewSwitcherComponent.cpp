/*
 * Turns changes of viewport size, orientation configuration and session type into invalidations,
 * and does the actual rebuild in CommitProperties. There the picks of ViewportConfigModel are
 * compared with the ones last used; if one differs, the old layout is destroyed and a new one
 * spawned from the orientation's prototype.
 */
#include "pages/layout/ViewSwitcherComponent.h"

#include "engine/core/Log.h"
#include "pages/navigators/Spawn.h"

#include <stdexcept>

namespace Korvane {

void ViewSwitcherComponent::AddListeners() {
    UIComponent::AddListeners();
    if (ViewportModel) Bind(ViewportModel->OnIdealViewportSizeChanged, this, &ViewSwitcherComponent::Invalidate);
    if (ViewportConfigModel)
        Bind(ViewportConfigModel->OnOrientationConfigChanged, this, &ViewSwitcherComponent::Invalidate);
    if (SessionModel) Bind(SessionModel->OnSessionTypeChanged, this, &ViewSwitcherComponent::Invalidate);
}

void ViewSwitcherComponent::CommitProperties() {
    UIComponent::CommitProperties();
    if (!ViewportConfigModel) return;
    const auto& viewport = ViewportConfigModel->ViewportConfig();
    const auto& session = ViewportConfigModel->SessionConfig();
    const auto& orientation = ViewportConfigModel->OrientationConfig();
    // Compares the shared pointers, not their contents: a configuration edited in place rebuilds
    // nothing, while an equal one in a new object does.
    if (viewport == viewport_ && session == session_ && orientation == orientation_) return;
    if (auto* old = current_.Get()) engine::GameObject::DestroyImmediate(&old->gameObject());
    current_ = {};
    // Remembered before the build is tried, so a failing prototype is logged once and not retried
    // until a pick changes.
    viewport_ = viewport;
    session_ = session;
    orientation_ = orientation;
    try {
        if (!orientation) throw std::runtime_error("no orientation configuration");
        auto* object = Spawn(ToString(), orientation->OrientationViewPrototype, gameObject());
        auto* view = object ? object->GetComponent<OrientationView>() : nullptr;
        if (!view) throw std::runtime_error("the prototype is no orientation view");
        view->SetConfig(orientation);
        current_ = view;
        ++builds_;
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] SpawnViewInstance({1}) Error={2}", ToString(),
                           orientation ? orientation->OrientationViewPrototype : std::string("none"), e.what());
    }
}

} // namespace Korvane
