// The navigators and tabs of a page layout, as the page's layout asset describes them: each
// navigator with its prototype, tab bar, placeholders, analytics page and map settings, each tab
// with its prototype, grid configuration and legend. Prototypes are registered names.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "map/MapConfigs.h"
#include "ui/content/INavigatorContent.h"
#include "shell/common/AnalyticsPage.h"

#include <boost/describe/enum.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

using Quillory::Sprigo::UI::Component::Content::INavigatorContent;

// The menu entry and the analytics page of a navigator or a tab.
class NavigatorContentConfig : public INavigatorContent {
public:
    const std::shared_ptr<engine::Sprite>& Icon() const override { return _icon; }
    const std::string& Label() const override { return _label; }
    bool ShowInMenu() const override { return _showInMenu; }
    INavigatorContent& SetIcon(std::shared_ptr<engine::Sprite> value) override { return Store(_icon, std::move(value)); }
    INavigatorContent& SetLabel(std::string value) override { return Store(_label, std::move(value)); }
    INavigatorContent& SetShowInMenu(bool value) override { return Store(_showInMenu, value); }

    bool ShowFooter = true;
    bool RecordAnalytics = true;
    AnalyticsPageType PageType = AnalyticsPageType::None;
    AnalyticsPage Page = AnalyticsPage::None;

private:
    template <class T> NavigatorContentConfig& Store(T& field, T value) {
        if (!(field == value)) field = std::move(value);
        return *this;
    }
    std::shared_ptr<engine::Sprite> _icon;
    std::string _label;
    bool _showInMenu = true;
};

// The leaderboard's tabs; the tab bar names a tab by this name.
enum class TabName : int { None = 0, Laps = 1, Sectors = 2, CurrentTyre = 3, TyreHistory = 4, Tyre = 5, Segments = 6 };
BOOST_DESCRIBE_ENUM(TabName, None, Laps, Sectors, CurrentTyre, TyreHistory, Tyre, Segments)

class TabConfig : public NavigatorContentConfig {
public:
    std::string TabViewPrototype;
    std::string DataNotAvailablePlaceholderView;
    Display::DataGridConfigurationPtr DataGridConfig;
    std::string LegendCTAPrototype;
    std::string LegendBodyPrototype;
};

class LeaderboardTabConfig : public TabConfig {
public:
    TabName tabName = TabName::None;
    // The tab bar knows the tab by its name ("Laps", ...; "None" without one).
    std::optional<std::string> MenuTabName() const override {
        return std::string(boost::describe::enum_to_string(tabName, "None"));
    }
};

// The championship prediction's tabs (named in the configuration, not read).
enum class InsightsTabName : int { None = 0, LapByLap = 1, AsItStands = 2 };
BOOST_DESCRIBE_ENUM(InsightsTabName, None, LapByLap, AsItStands)

class InsightsTabConfig : public TabConfig {
public:
    InsightsTabName tabName = InsightsTabName::None;
    Display::DataGridConfigurationPtr SecondaryDataGridConfig;
};

class DriverTrackerTabConfig : public TabConfig {};
class CollapsibleDriverTrackerTabConfig : public DriverTrackerTabConfig {};

using TabConfigPtr = std::shared_ptr<TabConfig>;

class NavigatorViewConfig : public NavigatorContentConfig {
public:
    std::string Key;
    std::string NavbarController;
    std::string NavigatorViewPrototype;
    std::string AwaitingViewPrototype;
    std::string DataNotAvailablePrototype;
    std::vector<TabConfigPtr> TabViewConfigs;
    std::shared_ptr<Korvane::MapConfig> MapConfig;
};

using NavigatorViewConfigPtr = std::shared_ptr<NavigatorViewConfig>;

} // namespace Korvane
