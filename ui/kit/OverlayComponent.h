// A full-area click surface (behind a pop-up) with a click event.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Button;
}

namespace Korvane::Common::UI::Components::Common {

// Listeners attach to OnClick and need not know the engine button, which is looked up on the same
// object.
class OverlayComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<> OnClick;
    void HandleOnClick() { OnClick.Invoke(); }
    // Raises the same event from code, without going through the engine button.
    void DispatchOnClick() { OnClick.Invoke(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Stays empty when the object has no button.
    engine::Ref<engine::Button> button_;
};

} // namespace Korvane::Common::UI::Components::Common
