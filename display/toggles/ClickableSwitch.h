// What the row's switches share: the clickable child button and the animated on/off icon, both found
// among the children when created; a click of the button calls HandleClick.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace Korvane::Common::UI::Components::Inputs {
class SimpleButtonComponent;
class SimpleToggleComponent;
} // namespace Korvane::Common::UI::Components::Inputs

namespace Korvane::Display {

class ClickableSwitch : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Ref<Common::UI::Components::Inputs::SimpleButtonComponent> SimpleButtonComponent;
    engine::Ref<Common::UI::Components::Inputs::SimpleToggleComponent> iconToggle;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    virtual void HandleClick() = 0;
    // The icon animates to on or off.
    void ShowIcon(bool on);
};

} // namespace Korvane::Display
