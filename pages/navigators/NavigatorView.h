// A navigator: a tab bar over a stack of tabs, built from its configuration. Its tab factory makes
// the tab of a configuration (or a data-not-available placeholder when the session reports no data
// for the tab's page), records page analytics and tells the footer whether the tab wants it. The
// tab bar and the navigator's view model follow each other both ways.
#pragma once

#include "model/SessionModel.h"
#include "pages/layout/PageConfigs.h"
#include "pages/navigators/NavigatorViewModel.h"
#include "ui/content/NavigatorContent.h"
#include "ui/navigation/AsyncDynamicViewStack.h"
#include "ui/navigation/NavBar.h"
#include "views/common/SessionPageViewModel.h"

namespace Korvane {

namespace Navigation = Quillory::Sprigo::UI::Component::Navigation;
using Quillory::Sprigo::UI::Component::Content::NavigatorContentRef;

class NavigatorView : public Quillory::Sprigo::UI::Component::Content::NavigatorContent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::Content::NavigatorContent,
                      VELLOCH_OPTIONAL(SessionPageViewModel, SessionModel))

public:
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    virtual NavigatorViewModel* ViewModel() const = 0;
    const NavigatorViewConfigPtr& Config() const { return config_; }
    NavigatorView& SetConfig(NavigatorViewConfigPtr config);

    Navigation::DynamicViewStack* ViewStack() const { return viewStack_.Get(); }
    Navigation::NavBar* TabBar() const { return navBar_.Get(); }

    NavigatorContentRef NavigatorContentFactory(const NavigatorContentRef& prototype, engine::GameObject& parent);
    TabConfigPtr GetConfigForTab(const std::string& tabPrototype) const;
    void LogAnalytics(AnalyticsPageType pageType, AnalyticsPage page);
    void ShowFooter(bool show);

protected:
    void Awake() override;
    // The object the tab bar and the stack go in (the navigator's own by default).
    virtual engine::GameObject& ContentObject() { return gameObject(); }
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void InitUI(NavigatorViewModel* model);
    // Makes the bar the stack's tab bar, moving the bar's listeners to it.
    void UseTabBar(Navigation::NavBar& bar);

private:
    void AddTabBarListeners(Navigation::NavBar& bar);
    void RemoveTabBarListeners(Navigation::NavBar& bar);
    void HandleNavBarIndex(int index);
    void HandleNavBarCurrentTab(const Navigation::TabName& name);
    void HandleNavBarPreviousTab(const Navigation::TabName& name);
    void HandleModelIndex(int index);
    void HandleModelCurrentTab(const std::string& name);
    void HandleModelPreviousTab(const std::string& name);
    void HandlePageDataAvailableChanged(bool available);
    void WatchPageData(const TabConfig& tab, bool& hasData);
    void UnwatchPageData();

    NavigatorViewConfigPtr config_;
    NavigatorViewConfigPtr applied_;
    engine::Ref<Navigation::NavBar> navBar_;
    engine::Ref<Navigation::AsyncDynamicViewStack> viewStack_;
    std::shared_ptr<PageDataAvailableVO> watched_;
};

// The items of a stack: the configurations, in order.
template <class Config>
Quillory::Sprigo::UI::Component::Content::NavigatorContentList StackItems(const std::vector<std::shared_ptr<Config>>& configs) {
    auto items = std::make_shared<Quillory::Sprigo::UI::Component::Content::NavigatorContents>();
    for (const auto& config : configs)
        if (config) items->emplace_back(std::shared_ptr<INavigatorContent>(config));
    return items;
}

} // namespace Korvane
