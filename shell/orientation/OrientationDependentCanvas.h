// A canvas shown only in some screen orientations: faded out and inert (or deactivated) in the others.
// It hears the screen model from when the framework begins it until it ends, also while its own object
// is inactive, so a canvas that hid itself comes back with the next orientation that it serves.
#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "shell/screen/ScreenModel.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
}

namespace Korvane {

class OrientationDependentCanvas : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_INJECT(ScreenModel))

public:
    std::shared_ptr<Korvane::ScreenModel> ScreenModel;
    // Unset: the canvas never changes.
    std::optional<std::vector<engine::ScreenOrientation>> activeOrientations;
    bool toggleVisibility = true;

    void Begin() override;
    void End() override;
    void ApplyOrientation(engine::ScreenOrientation orientation);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CommitProperties() override;

private:
    void Listen(bool on);

    engine::Ref<engine::CanvasGroup> group_;
    bool listening_ = false;
};

} // namespace Korvane
