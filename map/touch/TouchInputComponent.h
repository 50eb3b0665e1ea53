// Placed in the page: hands the page's touch model the gesture host that runs its recognisers when it
// starts.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/GestureHost.h"
#include "framework/Framework.h"
#include "map/touch/TouchInputModel.h"
#include "map/touch/TouchInputView.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class TouchInputComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(TouchInputModel))

public:
    engine::Ref<Korvane::TouchInputView> TouchInputView;
    engine::Ref<engine::GestureHost> gestureHost;
    std::shared_ptr<Korvane::TouchInputModel> TouchInputModel;

protected:
    void Start() override;
};

} // namespace Korvane
