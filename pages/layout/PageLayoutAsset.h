// The page layout asset: the navigators an orientation configuration names by key, with their tabs.
// Read from the content catalogue's "Navigators" entry; a tab's grid is the catalogue's grid
// configuration of that key. A missing or unreadable asset is logged and leaves no navigators.
#pragma once

#include "pages/layout/PageConfigs.h"

#include <boost/json/value.hpp>
#include <functional>
#include <map>

namespace Korvane {

class PageLayoutAsset {
public:
    static constexpr const char* CatalogKey = "Navigators";

    // The asset of the content catalogue, read now (once per layout built).
    static PageLayoutAsset Load();
    // Reads the document; grids are looked up by the resolver (none: no grids).
    using GridResolver = std::function<Display::DataGridConfigurationPtr(const std::string& key)>;
    static PageLayoutAsset Read(const boost::json::value& document, const GridResolver& grids);

    NavigatorViewConfigPtr Navigator(const std::string& key) const;
    // The navigators of the keys, in order; unknown keys are logged and left out.
    std::vector<NavigatorViewConfigPtr> Navigators(const std::vector<std::string>& keys) const;

private:
    std::map<std::string, NavigatorViewConfigPtr> _navigators;
};

} // namespace Korvane
