// The buttoned controller of the session page's main navigators.
#pragma once

#include "ui/navigation/ButtonedNavBarController.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

class PrimaryNavBarController : public ButtonedNavBarController {
    VELLOCH_CONFIGURE(ButtonedNavBarController)
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
