// A nav bar meant for some platforms only; a navigator with one bar per platform binds its stack to
// the first active bar of the platform the module runs on.
#pragma once

#include "ui/kit/PlatformEnabledComponent.h"
#include "ui/navigation/NavBar.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

class PlatformEnabledNavbar : public NavBar, public Korvane::Common::UI::Components::Common::IPlatformEnabledContent {
    VELLOCH_CONFIGURE(NavBar)

public:
    using Platforms = Korvane::Common::UI::Components::Common::Platforms;

    Platforms _platform = Platforms::MobileOS;
    Platforms Platform() const override { return _platform; }

    // The first active bar under root meant for this platform, or none.
    static PlatformEnabledNavbar* ForThisPlatform(engine::GameObject& root);
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
