/*
 * Builds asset-server addresses from the configuration fields in layers: Description turns the
 * developer into a folder, PlatformHost puts it into the host pattern, BaseURL adds the scheme,
 * and GetFullURI appends a path. Nothing is cached, so a changed field shows in the next call.
 */
#include "shell/common/ApplicationConfigData.h"

#include "engine/core/Format.h"
#include "feed/topics/EnumHelpers.h"

#include <algorithm>
#include <cctype>

namespace Quillory::Sprigo::Application::Config {

std::string Description(DeveloperName name) {
    switch (name) {
    case DeveloperName::None:
    case DeveloperName::Production:
        return "";
    case DeveloperName::Master:
        return "/master";
    // Develop needs its own case because its name also begins with Dev: the default branch would
    // cut it to "elop" and return "/dev/elop".
    case DeveloperName::Develop:
        return "/develop";
    case DeveloperName::Demo:
        return "/demo";
    // A new enumerator without a case lands here and loses its first three characters, so its name
    // has to be Dev plus initials.
    default: {
        // DevAB -> "/dev/ab"
        std::string initials(StreamFeeds::EnumHelpers<DeveloperName>::Convert(name).substr(3));
        // The unsigned char parameter matters because std::tolower is undefined for negative char
        // values.
        std::transform(initials.begin(), initials.end(), initials.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return "/dev/" + initials;
    }
    }
}

} // namespace Quillory::Sprigo::Application::Config

namespace Korvane {

std::string ApplicationConfigData::PlatformHost() const {
    // The arguments fill {0}, {1} and {2} in this order; the default Host uses the first two, so
    // the platform appears once a configured pattern contains {2}.
    return engine::Format(Host, Quillory::Sprigo::Application::Config::Description(Developer), ReleaseFolder,
                          PlatformConstants::Platform);
}

std::string ApplicationConfigData::BaseURL() const {
    // The scheme is the enumerator's name in lower case, so HTTPS gives "https".
    std::string scheme(StreamFeeds::EnumHelpers<Korvane::Protocol>::Convert(Protocol));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return engine::Format(UriPattern, scheme, PlatformHost());
}

std::string ApplicationConfigData::GetFullURI(const std::string& path) const {
    // No separator is inserted between the two parts; the default Host ends in a slash, so paths
    // should start without one, as "data/pages.xml" does.
    return engine::Format("{0}{1}", BaseURL(), path);
}

} // namespace Korvane
