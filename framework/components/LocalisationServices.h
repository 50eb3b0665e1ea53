// What localised components need of the localisation library. The library's controller and model
// derive from these, and the context that maps them maps them under these types as well:
//     MapSingleton<LocalisationController>();
//     MapSingleton<ILocalisationController, LocalisationController>();   // the same object
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Quillory::Common::Localisation {

// Counts the uses of resource bundles by name.
class ILocalisationController {
public:
    virtual ~ILocalisationController() = default;
    virtual void RegisterResourceBundleUse(const std::string& resourceBundleName) = 0;
    virtual void UnRegisterResourceBundleUse(const std::string& resourceBundleName) = 0;
};

// Raises OnLocaleChanged after the current locale became another one.
class ILocalisationModel {
public:
    virtual ~ILocalisationModel() = default;

    // LocaleChangedAction().
    engine::Event<> OnLocaleChanged;
};

} // namespace Quillory::Common::Localisation
