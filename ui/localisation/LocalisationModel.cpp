/*
 * Flattens the loaded bundles into one table of texts per bundle name for the current locale.
 * Rebuild lays the locales over each other from the weakest fallback to the current one, so a
 * lookup is two map finds with no walk through the fallbacks. A locale change or the first use of
 * a bundle triggers it; assigning LoadedResourceBundles alone does not.
 */
#include "ui/localisation/LocalisationModel.h"

#include <algorithm>

namespace Quillory::Sprigo::Localisation {

void LocalisationModel::SetCurrent(LocaleCode value) {
    if (!Change(_current, value)) return;
    // The rebuild comes before the event so that listeners asking for texts get the new locale's.
    Rebuild();
    OnLocaleChanged.Invoke();
}

void LocalisationModel::SetAvailable(ChainList list) {
    if (Change(_available, std::move(list))) OnLocalisationAvailable.Invoke();
}

std::shared_ptr<LocaleChain> LocalisationModel::CurrentChain() const {
    if (!Chains) return nullptr;
    for (const auto& chain : *Chains) {
        if (chain && chain->Locale == _current) return chain;
    }
    return nullptr;
}

std::vector<LocaleCode> LocalisationModel::CurrentChainList() const {
    std::vector<LocaleCode> locales{_current};
    if (auto chain = CurrentChain()) locales.insert(locales.end(), chain->Chain.begin(), chain->Chain.end());
    // Strongest goes last because later writes win in Rebuild: es_MX with the chain es, en becomes
    // en, es, es_MX. Without a chain the list holds just the current locale.
    std::reverse(locales.begin(), locales.end());
    return locales;
}

LocaleCode LocalisationModel::FirstAvailable() const {
    // A null first entry gives NA, as does having nothing available.
    return HasAvailable() && _available->front() ? _available->front()->Locale : LocaleCode::NA;
}

std::shared_ptr<LocaleChain>
LocalisationModel::GetLocaleChainBySystemLanguage(engine::SystemLanguage language) const {
    if (!HasAvailable() || !Chains) return nullptr;
    const std::string name = engine::ToString(language);
    for (const auto& chain : *Chains) {
        if (chain && chain->SystemLanguage == name) return chain;
    }
    return nullptr;
}

LocaleCode LocalisationModel::GetLocaleCodeBySystemLanguage(engine::SystemLanguage language) const {
    auto chain = GetLocaleChainBySystemLanguage(language);
    return chain ? chain->Locale : LocaleCode::en;
}

void LocalisationModel::RegisterResourceBundleUse(const std::string& resourceBundleName) {
    auto found = _registrations.find(resourceBundleName);
    if (found != _registrations.end()) {
        ++found->second;
        return;
    }
    _registrations.emplace(resourceBundleName, 1);
    Rebuild();
}

void LocalisationModel::UnRegisterResourceBundleUse(const std::string& resourceBundleName) {
    auto found = _registrations.find(resourceBundleName);
    if (found == _registrations.end()) return;
    // The entry goes with its last use, so the next registration counts as a first one and
    // rebuilds again.
    if (--found->second <= 0) _registrations.erase(found);
}

std::string LocalisationModel::LocaliseString(const std::string& key,
                                              const std::string& resourceBundleName) const {
    auto bundle =
        _resourceBundles.find(resourceBundleName.empty() ? ApplicationBundleName : resourceBundleName);
    // A failed lookup gives an empty string, which callers cannot tell from a text stored empty.
    if (bundle == _resourceBundles.end() || key.empty()) return {};
    auto text = bundle->second.find(key);
    return text == bundle->second.end() ? std::string() : text->second;
}

void LocalisationModel::Rebuild() {
    _resourceBundles.clear();
    if (!LoadedResourceBundles) return;
    for (LocaleCode locale : CurrentChainList()) {
        for (const auto& bundle : *LoadedResourceBundles) {
            if (!bundle || bundle->Locale != locale || bundle->BundleName.empty()) continue;
            // With duplicates of a name and locale, the first one's texts are used.
            auto first = std::find_if(
                LoadedResourceBundles->begin(), LoadedResourceBundles->end(), [&](const auto& other) {
                    return other && other->Locale == locale && other->BundleName == bundle->BundleName;
                });
            // Skipped before operator[] below would create an empty table for the name.
            if ((*first)->Content.empty()) continue;
            Dictionary& texts = _resourceBundles[bundle->BundleName];
            // Items overwrite by name: if en has Ok and Cancel and es only Ok, es shows its own Ok
            // and en's Cancel. A name repeated within one bundle keeps its last value.
            for (const auto& item : (*first)->Content)
                texts[item.Name] = item.Value;
        }
    }
}

} // namespace Quillory::Sprigo::Localisation
