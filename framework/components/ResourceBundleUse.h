// Counting one component's use of a resource bundle with the localisation controller. Without a
// controller, or with an empty bundle name, both only log the registration error.
#pragma once

#include "framework/components/LocalisationServices.h"

#include <string>

namespace Quillory::Common::Localisation {

void RegisterResourceBundleUse(ILocalisationController* controller, const std::string& resourceBundle);
void UnRegisterResourceBundleUse(ILocalisationController* controller, const std::string& resourceBundle);

} // namespace Quillory::Common::Localisation
