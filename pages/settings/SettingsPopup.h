// The settings screen's place on a page: the settings button, the settings popup (the kit's popup host
// with the screen under a close button as its body) and the popup's close button. The screen inside
// saves as the popup destroys it.
#pragma once

#include "pages/settings/SettingsMessages.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace Korvane {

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
    static constexpr const char* Tab = "SettingsTabView"; // the screen as a navigator's tab
    // Opens the popup and loads the stored settings into it: every settings button's one route.
    static void Open(const Messaging::MessageDispatcher& dispatcher);
    // Registers the body (the settings screen under a close button), the open button, the host and the
    // tab (once).
    static void Register();
};

} // namespace Korvane
