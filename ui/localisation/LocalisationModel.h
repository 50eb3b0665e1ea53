// The loaded locale chains and resource bundles, the current locale, and for it one merged dictionary
// per bundle name in which each key takes the text of the strongest locale defining it. Lookups read
// only the merged dictionaries. A singleton of the application context; disposing it releases the
// asset load it holds. Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Application.h"
#include "framework/components/LocalisationServices.h"
#include "framework/models/DisposableAbstractModel.h"
#include "ui/localisation/LocalisationAssets.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillory::Sprigo::Localisation {

class LocalisationModel : public Common::Model::DisposableAbstractModel,
                          public Common::Localisation::ILocalisationModel {
public:
    using ChainList = std::shared_ptr<std::vector<std::shared_ptr<LocaleChain>>>;
    using BundleList = std::shared_ptr<std::vector<std::shared_ptr<ResourceBundle>>>;
    using Dictionary = std::unordered_map<std::string, std::string>;

    static constexpr const char* ApplicationBundleName = "Application";

    engine::Event<> OnLocalisationAvailable;

    LocaleCode Current() const { return _current; }
    // A different locale rebuilds the dictionaries, then raises OnLocaleChanged.
    void SetCurrent(LocaleCode value);

    const ChainList& Available() const { return _available; }
    // Another list raises OnLocalisationAvailable; nothing is rebuilt.
    void SetAvailable(ChainList list);

    ChainList Chains;
    BundleList LoadedResourceBundles;

    std::shared_ptr<LocaleChain> CurrentChain() const;
    // The locales to merge, weakest fallback first, the current locale last.
    std::vector<LocaleCode> CurrentChainList() const;
    bool HasAvailable() const { return _available && !_available->empty(); }
    LocaleCode FirstAvailable() const;

    std::shared_ptr<LocaleChain> GetLocaleChainBySystemLanguage(engine::SystemLanguage language) const;
    // That chain's locale, en when there is none.
    LocaleCode GetLocaleCodeBySystemLanguage(engine::SystemLanguage language) const;

    void RegisterResourceBundleUse(const std::string& resourceBundleName);
    void UnRegisterResourceBundleUse(const std::string& resourceBundleName);
    const std::map<std::string, int>& ResourceBundleRegistrations() const { return _registrations; }

    // The current locale's text; "" for an unknown bundle or key. An empty bundle name reads "Application".
    std::string LocaliseString(const std::string& key, const std::string& resourceBundleName) const;

private:
    void Rebuild();

    LocaleCode _current = LocaleCode::NA;
    ChainList _available;
    std::map<std::string, int> _registrations;
    std::unordered_map<std::string, Dictionary> _resourceBundles;
};

} // namespace Quillory::Sprigo::Localisation
