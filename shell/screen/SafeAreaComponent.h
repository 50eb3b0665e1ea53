// A view inset to the device's safe area: its rect shrinks inside its anchors by the screen's unsafe
// edges, converted to the enclosing canvas's units. It recomputes when it starts, when its layout is
// validated, after a safe-area change and after an orientation configuration change.
#pragma once

#include "shell/screen/ScreenModel.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class SafeAreaComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(ScreenModel, ViewportConfigModel))

public:
    std::shared_ptr<Korvane::ScreenModel> ScreenModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;

    void UpdateMargins();

protected:
    void Start() override;
    void UpdateLayout() override;
    void AddListeners() override;

private:
    void HandleSafeAreaChanged(engine::ScreenOrientation, Margins) { UpdateMargins(); }
    void HandleOrientationConfigChanged(std::shared_ptr<OrientationConfig>) { UpdateMargins(); }
};

} // namespace Korvane
