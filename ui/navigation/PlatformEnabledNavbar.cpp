/*
 * Goes through the bars found under the root in order and returns the first one the platform check
 * accepts, or null.
 */
#include "ui/navigation/PlatformEnabledNavbar.h"

#include "engine/core/GameObject.h"

namespace Quillory::Sprigo::UI::Component::Navigation {

PlatformEnabledNavbar* PlatformEnabledNavbar::ForThisPlatform(engine::GameObject& root) {
    for (PlatformEnabledNavbar* bar : root.GetComponentsInChildren<PlatformEnabledNavbar>())
        if (Korvane::Common::UI::Components::Utils::IsCurrentPlatform(*bar)) return bar;
    return nullptr;
}

} // namespace Quillory::Sprigo::UI::Component::Navigation
