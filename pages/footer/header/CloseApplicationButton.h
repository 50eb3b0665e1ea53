// The header's close button: closes the module, optionally asking first. (The settings pop-up's open
// and close buttons are pages/settings/SettingsPopup.h's.)
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Button;
}

namespace Korvane::Header {

class CloseApplicationButton : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    bool confirmBeforeClose = false;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleClick();

    engine::Ref<engine::Button> button_;
};

} // namespace Korvane::Header
