// The label's panel: its width stretches the panel background, its x and y place it in the label.
#pragma once

#include "engine/core/Ref.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/Framework.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class TLAInfoPanelComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    // Stretched across the width; its object's local x scale is the width.
    engine::Ref<engine::SpriteRenderer> Stretched;

    IUIComponent& SetWidth(float value) override;
    IUIComponent& SetX(float value) override;
    IUIComponent& SetY(float value) override;
};

// Shown while the car is a lap or more down.
class LappedInfoComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)
};

} // namespace Korvane
