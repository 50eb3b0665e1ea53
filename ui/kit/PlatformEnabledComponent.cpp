/*
 * Collects the platform parts under an object at start and switches each one's object on or off by
 * its flags.
 */
#include "ui/kit/PlatformEnabledComponent.h"

#include "engine/core/GameObject.h"

namespace Korvane::Common::UI::Components::Utils {

bool IsCurrentPlatform(const Common::IPlatformEnabledContent& content) {
    // MobileOS is 3, and 3 & 1 is not zero, so it matches; iOS gives 2 & 1 = 0 and does not.
    return (static_cast<int32_t>(content.Platform()) & static_cast<int32_t>(Common::Platforms::Android)) != 0;
}

} // namespace Korvane::Common::UI::Components::Utils

namespace Korvane::Common::UI::Components::Common {

void PlatformEnabledComponentManager::Start() {
    // Entries put in the list beforehand are dropped.
    componenents.clear();
    for (auto* part : gameObject().GetComponentsInChildren<PlatformEnabledComponent>())
        componenents.emplace_back(part);
    ManageVisibility();
}

void PlatformEnabledComponentManager::ManageVisibility() {
    for (auto& each : componenents)
        if (auto* part = each.Get()) part->gameObject().SetActive(Utils::IsCurrentPlatform(*part));
}

} // namespace Korvane::Common::UI::Components::Common
