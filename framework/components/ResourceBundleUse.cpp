/*
 * Puts one shared check in front of both counting calls, so the controller is reached only when it
 * exists and the bundle has a name.
 */
#include "framework/components/ResourceBundleUse.h"

#include "engine/core/Log.h"

namespace Quillory::Common::Localisation {

namespace {

bool CanRegister(const ILocalisationController* controller, const std::string& resourceBundle) {
    if (controller && !resourceBundle.empty()) return true;
    // The same text covers both causes, so an empty bundle name is reported this way even when a
    // controller is present.
    engine::Log::Error("Error registering resource bundle usage, either 'Main' doesn't have a "
                       "LocalisationController or a scene other than Main was run");
    return false;
}

} // namespace

void RegisterResourceBundleUse(ILocalisationController* controller, const std::string& resourceBundle) {
    if (CanRegister(controller, resourceBundle)) controller->RegisterResourceBundleUse(resourceBundle);
}

void UnRegisterResourceBundleUse(ILocalisationController* controller, const std::string& resourceBundle) {
    if (CanRegister(controller, resourceBundle)) controller->UnRegisterResourceBundleUse(resourceBundle);
}

} // namespace Quillory::Common::Localisation
