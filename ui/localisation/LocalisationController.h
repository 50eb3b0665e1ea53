// The module's entry point for texts: turns a bundle name and a key into the current locale's text,
// and counts the bundles localised components use. A singleton of the application context.
#pragma once

#include "framework/components/LocalisationServices.h"
#include "framework/mvc/Controller.h"
#include "ui/localisation/LocalisationModel.h"

#include <memory>
#include <string>

namespace Quillory::Sprigo::Localisation {

class LocalisationController : public Velloch::Framework::Controller,
                               public Common::Localisation::ILocalisationController {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(LocalisationModel))

public:
    // An empty key comes back as it is; without a model the key comes back, with an error line.
    std::string LocaliseString(const std::string& key, const std::string& resourceBundleName) const;
    void RegisterResourceBundleUse(const std::string& resourceBundleName) override;
    void UnRegisterResourceBundleUse(const std::string& resourceBundleName) override;

    std::shared_ptr<Localisation::LocalisationModel> LocalisationModel;

private:
    void LogMissingModel(const char* method) const;
};

} // namespace Quillory::Sprigo::Localisation
