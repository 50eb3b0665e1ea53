/*
 * Turns the catalogue's JSON description of navigators into configuration objects that are looked
 * up by key. The document is first mapped onto plain entry structs, then Read copies each entry
 * into a NavigatorViewConfig and its tabs, asking a resolver for the grids they name. Load
 * supplies the catalogue as both document source and resolver, and turns an exception into an
 * empty asset. Lookups hand out shared pointers, so a configuration can outlive the asset it came
 * from.
 */
#include "pages/layout/PageLayoutAsset.h"

#include "display/grid/DataGridConfigurationJson.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "ui/authoring/AuthoredValues.h"

#include <boost/describe/class.hpp>
#include <optional>

namespace Korvane {

namespace {

struct ContentEntry {
    std::string Label;
    std::string Icon;
    bool ShowInMenu = true;
    bool ShowFooter = true;
    bool RecordAnalytics = true;
    AnalyticsPageType PageType = AnalyticsPageType::None;
    AnalyticsPage Page = AnalyticsPage::None;
};
// Reflection sees only the members listed here, so a new field must be added to this list as well
// as to the struct. The same holds for the other entries below.
BOOST_DESCRIBE_STRUCT(ContentEntry, (), (Label, Icon, ShowInMenu, ShowFooter, RecordAnalytics, PageType, Page))

// The configuration class of a tab.
enum class TabKind { Leaderboard, Insights, DriverTracker, CollapsibleDriverTracker };
BOOST_DESCRIBE_ENUM(TabKind, Leaderboard, Insights, DriverTracker, CollapsibleDriverTracker)

struct TabEntry : ContentEntry {
    std::string Prototype;
    TabKind Kind = TabKind::Leaderboard;
    TabName Name = TabName::None;
    InsightsTabName InsightsTab = InsightsTabName::None;
    std::string Grid;
    std::string SecondaryGrid;
    std::string DataNotAvailablePlaceholderView;
    std::string LegendCTAPrototype;
    std::string LegendBodyPrototype;
};
// Naming ContentEntry as the base makes the inherited label, icon and analytics members part of a
// tab's description too.
BOOST_DESCRIBE_STRUCT(TabEntry, (ContentEntry),
                      (Prototype, Kind, Name, InsightsTab, Grid, SecondaryGrid, DataNotAvailablePlaceholderView, LegendCTAPrototype,
                       LegendBodyPrototype))

struct MapEntry {
    std::string CarRendererPrototype;
    std::string SafetyCarRendererPrototype;
    float ZoomRadius = 0;
};
BOOST_DESCRIBE_STRUCT(MapEntry, (), (CarRendererPrototype, SafetyCarRendererPrototype, ZoomRadius))

struct NavigatorEntry : ContentEntry {
    std::string Key;
    std::string Prototype;
    std::string NavbarController;
    std::string AwaitingViewPrototype;
    std::string DataNotAvailablePrototype;
    // When absent, the navigator's MapConfig stays null, and OrientationView::ApplyMap passes over
    // it.
    std::optional<MapEntry> Map;
    std::vector<TabEntry> Tabs;
};
BOOST_DESCRIBE_STRUCT(NavigatorEntry, (ContentEntry),
                      (Key, Prototype, NavbarController, AwaitingViewPrototype, DataNotAvailablePrototype, Map,
                       Tabs))

struct LayoutEntry {
    std::vector<NavigatorEntry> Navigators;
};
BOOST_DESCRIBE_STRUCT(LayoutEntry, (), (Navigators))

void Fill(NavigatorContentConfig& config, const ContentEntry& entry) {
    config.SetLabel(entry.Label);
    config.SetShowInMenu(entry.ShowInMenu);
    // An empty icon name is not resolved, which leaves the sprite null.
    if (!entry.Icon.empty()) config.SetIcon(Quillory::Sprigo::UI::Authoring::AuthoredSprite(entry.Icon).Resolve());
    config.ShowFooter = entry.ShowFooter;
    config.RecordAnalytics = entry.RecordAnalytics;
    config.PageType = entry.PageType;
    config.Page = entry.Page;
}

// The kind decides which name is used: InsightsTab for an insights tab, Name for a leaderboard
// tab. The two driver tracker kinds ignore both.
std::shared_ptr<TabConfig> MakeTabConfig(const TabEntry& entry) {
    switch (entry.Kind) {
    case TabKind::Insights: {
        auto tab = std::make_shared<InsightsTabConfig>();
        tab->tabName = entry.InsightsTab;
        return tab;
    }
    case TabKind::DriverTracker: return std::make_shared<DriverTrackerTabConfig>();
    case TabKind::CollapsibleDriverTracker: return std::make_shared<CollapsibleDriverTrackerTabConfig>();
    case TabKind::Leaderboard: break;
    }
    auto tab = std::make_shared<LeaderboardTabConfig>();
    tab->tabName = entry.Name;
    return tab;
}

Display::DataGridConfigurationPtr CatalogGrid(const std::string& key) {
    // The first entry with the key wins. A missing key is only logged and gives null, but an
    // exception while reading a grid passes through Read to Load and costs the whole asset.
    for (const auto& entry : engine::Addressables::Catalog())
        if (entry.Key == key)
            return Display::ReadDataGridConfiguration(
                engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry.File)));
    engine::Log::Warning("[PageLayoutAsset] no grid configuration {0}", key);
    return nullptr;
}

} // namespace

PageLayoutAsset PageLayoutAsset::Read(const boost::json::value& document, const GridResolver& grids) {
    const auto layout = engine::json::FromJson<LayoutEntry>(document);
    // Shared by all navigators of this document, so tabs that name the same grid receive the same
    // object.
    std::map<std::string, Display::DataGridConfigurationPtr> gridsByKey;
    PageLayoutAsset asset;
    for (const NavigatorEntry& entry : layout.Navigators) {
        auto navigator = std::make_shared<NavigatorViewConfig>();
        Fill(*navigator, entry);
        navigator->Key = entry.Key;
        navigator->NavigatorViewPrototype = entry.Prototype;
        navigator->NavbarController = entry.NavbarController;
        navigator->AwaitingViewPrototype = entry.AwaitingViewPrototype;
        navigator->DataNotAvailablePrototype = entry.DataNotAvailablePrototype;
        if (entry.Map)
            navigator->MapConfig = std::make_shared<MapConfig>(MapConfig{
                entry.Map->CarRendererPrototype, entry.Map->SafetyCarRendererPrototype, entry.Map->ZoomRadius});
        const auto grid = [&](const std::string& key) -> Display::DataGridConfigurationPtr {
            if (key.empty() || !grids) return nullptr;
            // The key is inserted with a null value first, and the resolver runs only if the key
            // was new. Two tabs naming "Laps" cause one call, and a null result is remembered too,
            // so a missing grid is looked up and logged once per document.
            auto [found, added] = gridsByKey.try_emplace(key);
            if (added) found->second = grids(key);
            return found->second;
        };
        for (const TabEntry& tabEntry : entry.Tabs) {
            auto tab = MakeTabConfig(tabEntry);
            Fill(*tab, tabEntry);
            tab->TabViewPrototype = tabEntry.Prototype;
            tab->DataNotAvailablePlaceholderView = tabEntry.DataNotAvailablePlaceholderView;
            tab->LegendCTAPrototype = tabEntry.LegendCTAPrototype;
            tab->LegendBodyPrototype = tabEntry.LegendBodyPrototype;
            tab->DataGridConfig = grid(tabEntry.Grid);
            // Only insights tabs have a second grid; for other kinds the entry's SecondaryGrid is
            // never resolved.
            if (auto* insights = dynamic_cast<InsightsTabConfig*>(tab.get()))
                insights->SecondaryDataGridConfig = grid(tabEntry.SecondaryGrid);
            navigator->TabViewConfigs.push_back(std::move(tab));
        }
        // Of two navigators with the same key, the later one replaces the earlier.
        asset._navigators[entry.Key] = std::move(navigator);
    }
    return asset;
}

PageLayoutAsset PageLayoutAsset::Load() {
    PageLayoutAsset current;
    try {
        // The loop does not stop at a match: if several entries carry the key, the last one read
        // replaces the others.
        for (const auto& entry : engine::Addressables::Catalog())
            if (entry.Key == CatalogKey)
                current = Read(engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry.File)),
                               CatalogGrid);
        if (current._navigators.empty()) engine::Log::Warning("[PageLayoutAsset] no navigators in the content");
    } catch (const std::exception& e) {
        engine::Log::Error("[PageLayoutAsset] {0} Error={1}", CatalogKey, e.what());
        // Drops anything an earlier matching entry gave, so the caller gets either a complete
        // asset or an empty one.
        current = {};
    }
    return current;
}

NavigatorViewConfigPtr PageLayoutAsset::Navigator(const std::string& key) const {
    const auto found = _navigators.find(key);
    // An unknown key gives null without a log line; the warning is left to Navigators.
    return found == _navigators.end() ? nullptr : found->second;
}

std::vector<NavigatorViewConfigPtr> PageLayoutAsset::Navigators(const std::vector<std::string>& keys) const {
    std::vector<NavigatorViewConfigPtr> navigators;
    for (const auto& key : keys) {
        // Unknown keys leave no gap, so positions can shift: for the keys A, X, B with X unknown,
        // B lands at index 1. A key given twice yields the same object twice.
        if (auto navigator = Navigator(key))
            navigators.push_back(std::move(navigator));
        else
            engine::Log::Warning("[PageLayoutAsset] no navigator {0}", key);
    }
    return navigators;
}

} // namespace Korvane
