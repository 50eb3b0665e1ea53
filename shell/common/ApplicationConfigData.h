// The module's static configuration: the asset-server address parts, the view switcher that start-up
// puts into the viewport configuration, and the racing numbers of the extra cars shown as safety cars.
#pragma once

#include "shell/assets/DataAsset.h"
#include "shell/common/ViewSwitcherConfig.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Quillory::Sprigo::Application::Config {

// The spelling of these names matters: for the Dev entries with initials, Description derives the
// folder from the text of the name, so renaming one changes the address.
enum class DeveloperName : int32_t {
    None = 0,
    Master = 1,
    Develop = 2,
    Production = 3,
    Demo = 4,
    DevAB = 5,
    DevCD = 6,
    DevEF = 7,
    DevGH = 8,
    DevIJ = 9,
    DevKL = 10,
    DevMN = 11,
    DevOP = 12
};
// Repeats the enumerators for reflection; one that is added above but not here stays unknown to
// code that works through Boost.Describe.
BOOST_DESCRIBE_ENUM(DeveloperName, None, Master, Develop, Production, Demo, DevAB, DevCD, DevEF, DevGH, DevIJ,
                    DevKL, DevMN, DevOP)

// The developer folder of the asset server.
std::string Description(DeveloperName name);

} // namespace Quillory::Sprigo::Application::Config

namespace Korvane {

// BaseURL lower-cases the enumerator's name to get the URI scheme, so a new entry must be spelled
// like the scheme it stands for.
enum class Protocol : int32_t { NA = 0, File = 1, HTTP = 2, HTTPS = 3 };
BOOST_DESCRIBE_ENUM(Protocol, NA, File, HTTP, HTTPS)

struct PlatformConstants {
    static constexpr const char* Platform = "android";
};

class ApplicationConfigData : public DataAsset {
public:
    // None and Production both yield an empty developer folder, so an unset developer addresses
    // the same place as production.
    Quillory::Sprigo::Application::Config::DeveloperName Developer =
        Quillory::Sprigo::Application::Config::DeveloperName::None;
    // The member hides the enum of the same name inside this class, which is why the type is
    // written as Korvane::Protocol here and in BaseURL.
    Korvane::Protocol Protocol = Korvane::Protocol::NA;
    std::string ReleaseFolder;
    // A pattern for PlatformHost: {0} takes the developer folder and {1} the release folder. The
    // closing slash separates the base from the relative paths below.
    std::string Host = "assets.timing.invalid/assetbundles/{0}{1}/";
    // {0} is the lower-case scheme and {1} the finished result of PlatformHost.
    std::string UriPattern = "{0}://{1}";
    // This and the following data paths are relative, without a leading slash, so that GetFullURI
    // can append them directly to the base address.
    std::string AssetBundlesDataPath = "data/assetbundles.xml";
    std::string ImagesDataPath = "data/images.xml";
    std::string LocalesDataPath = "data/locales.xml";
    std::string PagesDataPath = "data/pages.xml";
    std::string TemplatesDataPath = "data/templates.xml";
    std::string CircuitsDataPath = "data/circuits.xml";
    std::string TeamAssetDataPath = "data/teamasset.xml";
    std::string TyreConfigDataPath = "data/tyreconfig.xml";
    // Null until a configuration supplies one.
    std::shared_ptr<Korvane::ViewSwitcherConfig> ViewSwitcherConfig;
    std::vector<std::string> SafetyCarNos;

    std::string PlatformHost() const;
    std::string BaseURL() const;
    std::string GetFullURI(const std::string& path) const;
    std::string AssetsURL() const { return GetFullURI(""); }

    // Lists the base class and the public fields for reflection; a new field must be added here as
    // well, or code that walks the description will not see it.
    BOOST_DESCRIBE_CLASS(ApplicationConfigData, (DataAsset),
                         (Developer, Protocol, ReleaseFolder, Host, UriPattern, AssetBundlesDataPath,
                          ImagesDataPath, LocalesDataPath, PagesDataPath, TemplatesDataPath, CircuitsDataPath,
                          TeamAssetDataPath, TyreConfigDataPath, ViewSwitcherConfig, SafetyCarNos),
                         (), ())
};

} // namespace Korvane
