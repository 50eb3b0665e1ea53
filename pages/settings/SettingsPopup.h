// The settings screen's place on a page: the settings button, the host of the settings popup and the
// popup's close button. The host makes a copy of its body prototype on ShowSettingsScreenPopupMessage
// and destroys it on HideSettingsScreenPopupMessage; the screen inside saves as it is destroyed. A
// second show while the popup is open keeps the copy on show (a second copy would never be closed).
#pragma once

#include "engine/core/Ref.h"
#include "pages/settings/SettingsMessages.h"
#include "ui/component/UIComponent.h"
#include "ui/kit/SimpleButtonComponent.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Korvane {

class PopupComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_HANDLERS(HandleShowSettingsScreenPopupMessage, HandleHideSettingsScreenPopupMessage))

public:
    // The registered prototype of the popup's body.
    std::string bodyPrototype;

    engine::GameObject* BodyInstance() const { return body_.Get(); }
    void HandleShowSettingsScreenPopupMessage(const ShowSettingsScreenPopupMessage&);
    void HandleHideSettingsScreenPopupMessage(const HideSettingsScreenPopupMessage&);
    // Destroys the body's copy when there is one.
    void Purge();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> body_;
};

// Opens the popup on the stored settings.
class SettingsButton : public Korvane::Common::UI::Components::Inputs::SimpleButtonComponent {
    VELLOCH_CONFIGURE(SimpleButtonComponent)

protected:
    void HandleOnClick() override;
};

class CloseSettingsModalButton : public Korvane::Common::UI::Components::Inputs::SimpleButtonComponent {
    VELLOCH_CONFIGURE(SimpleButtonComponent)

protected:
    void HandleOnClick() override;
};

struct SettingsPopup {
    static constexpr const char* Body = "Settings.Popup";
    static constexpr const char* OpenButton = "Settings.OpenButton";
    static constexpr const char* Host = "Settings.PopupHost";
    // Registers the body (the settings screen under a close button), the open button and the host (once).
    static void Register();
};

} // namespace Korvane
