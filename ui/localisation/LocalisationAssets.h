// The authored localisation assets: a locale chain (the fallbacks of a locale and the device language
// that selects it) and a resource bundle (the texts of one bundle name in one locale).
#pragma once

#include "shell/assets/DataAsset.h"
#include "ui/localisation/LocaleCode.h"

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Quillory::Sprigo::Localisation {

class LocaleChain : public Korvane::DataAsset {
public:
    std::string SystemLanguage; // the device language's name, as the platform names it ("German")
    LocaleCode Locale = LocaleCode::NA;
    std::string Label;
    std::string Flag;              // sprite key
    std::vector<LocaleCode> Chain; // fallbacks, strongest first

    BOOST_DESCRIBE_CLASS(LocaleChain, (Korvane::DataAsset), (SystemLanguage, Locale, Label, Flag, Chain), (),
                         ())
};

struct ResourceItem {
    std::string Name;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(ResourceItem, (), (Name, Value))

class ResourceBundle : public Korvane::DataAsset {
public:
    LocaleCode Locale = LocaleCode::NA;
    std::string BundleName;
    std::vector<ResourceItem> Content;

    BOOST_DESCRIBE_CLASS(ResourceBundle, (Korvane::DataAsset), (Locale, BundleName, Content), (), ())
};

} // namespace Quillory::Sprigo::Localisation
