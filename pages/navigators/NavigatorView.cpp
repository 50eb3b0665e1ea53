/*
 * Joins a tab bar, a stack of tabs and a view model that holds the selection. Awake makes the bar
 * and the stack, AddListeners ties the bar to the model in both directions, and CommitProperties
 * hands a new configuration to the stack together with the factory that makes its tabs. When the
 * stack calls that factory, it also follows the page's data flag, records analytics and sets the
 * footer. A change of the data flag sends a reload message, and the factory reads the flag afresh
 * when it next runs.
 */
#include "pages/navigators/NavigatorView.h"

#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/footer/FooterMessages.h"
#include "pages/layout/PageLayoutLookups.h"
#include "pages/navigators/Spawn.h"
#include "pages/navigators/TabView.h"
#include "shell/common/AnalyticsRecords.h"
#include "ui/UI.h"

namespace Korvane {

using Messaging::SendUsing;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// The model stores "no tab" as an empty string while the bar takes an absent name; the bar's
// handlers turn it back with value_or("").
Navigation::TabName TabOf(const std::string& name) {
    return name.empty() ? Navigation::TabName() : Navigation::TabName(name);
}

} // namespace

void NavigatorView::Awake() {
    Built content(ContentObject());
    const float bar = content.theme().Size("bar");
    navBar_ = &content.Child("TabBar", Anchor::TopBar, bar).Add<Navigation::NavBar>();
    // The stack's top margin equals the bar's height, so the tabs start just below the bar.
    viewStack_ = &content.Child("Tabs", Anchor::Fill, 0, {.top = bar}).Add<Navigation::AsyncDynamicViewStack>();
    viewStack_->SetRegisterSwipe(true); // a horizontal swipe over the tabs moves to the next or previous tab
    NavigatorContent::Awake();
    InitUI(ViewModel());
}

NavigatorView& NavigatorView::SetConfig(NavigatorViewConfigPtr config) {
    if (!Change(config_, std::move(config))) return *this;
    Invalidate();
    return *this;
}

// Copies the model's state into the bar. Does nothing until both exist; each commit calls it
// again, so a model that was missing in Awake is picked up later.
void NavigatorView::InitUI(NavigatorViewModel* model) {
    auto* bar = navBar_.Get();
    if (!bar || !model) return;
    bar->SetSelectedIndex(model->NavigationSelectedIndex());
    bar->SetCurrentTab(TabOf(model->CurrentTab()));
    bar->SetPreviousTab(TabOf(model->PreviousTab()));
}

void NavigatorView::AddTabBarListeners(Navigation::NavBar& bar) {
    bar.OnSelectedIndexChanged.AddListener(this, &NavigatorView::HandleNavBarIndex);
    bar.OnCurrentTabChanged.AddListener(this, &NavigatorView::HandleNavBarCurrentTab);
    bar.OnPreviousTabChanged.AddListener(this, &NavigatorView::HandleNavBarPreviousTab);
}

void NavigatorView::RemoveTabBarListeners(Navigation::NavBar& bar) {
    bar.OnSelectedIndexChanged.RemoveListener(this, &NavigatorView::HandleNavBarIndex);
    bar.OnCurrentTabChanged.RemoveListener(this, &NavigatorView::HandleNavBarCurrentTab);
    bar.OnPreviousTabChanged.RemoveListener(this, &NavigatorView::HandleNavBarPreviousTab);
}

// The stack is tied to the bar even when the bar is already in use, but the listeners move only to
// a different one. Returning early keeps them from being added twice, and removing them from the
// old bar stops it from writing to the model.
void NavigatorView::UseTabBar(Navigation::NavBar& bar) {
    if (auto* stack = viewStack_.Get()) bar.SetViewStack(*stack);
    if (navBar_.Get() == &bar) return;
    if (auto* old = navBar_.Get()) RemoveTabBarListeners(*old);
    navBar_ = &bar;
    AddTabBarListeners(bar);
}

void NavigatorView::AddListeners() {
    NavigatorContent::AddListeners();
    if (auto* bar = navBar_.Get()) AddTabBarListeners(*bar);
    if (auto* model = ViewModel()) {
        model->OnNavigationSelectedIndexChanged.AddListener(this, &NavigatorView::HandleModelIndex);
        model->OnNavigationCurrentTabChanged.AddListener(this, &NavigatorView::HandleModelCurrentTab);
        model->OnNavigationPreviousTabChanged.AddListener(this, &NavigatorView::HandleModelPreviousTab);
    }
}

void NavigatorView::RemoveListeners() {
    // This is the bar in use now, which UseTabBar may have put in place of the one made in Awake.
    if (auto* bar = navBar_.Get()) RemoveTabBarListeners(*bar);
    if (auto* model = ViewModel()) {
        model->OnNavigationSelectedIndexChanged.RemoveListener(this, &NavigatorView::HandleModelIndex);
        model->OnNavigationCurrentTabChanged.RemoveListener(this, &NavigatorView::HandleModelCurrentTab);
        model->OnNavigationPreviousTabChanged.RemoveListener(this, &NavigatorView::HandleModelPreviousTab);
    }
    UnwatchPageData();
    NavigatorContent::RemoveListeners();
}

void NavigatorView::HandleNavBarIndex(int index) {
    // The comparison ends the round trip: the bar reports 2, the model stores and announces 2,
    // HandleModelIndex sets the bar to 2, and a further report of 2 would stop here.
    if (auto* model = ViewModel(); model && index != model->NavigationSelectedIndex())
        model->SetNavigationSelectedIndex(index);
}

void NavigatorView::HandleNavBarCurrentTab(const Navigation::TabName& name) {
    if (auto* model = ViewModel()) model->SetNavigationCurrentTab(name.value_or(""));
}

void NavigatorView::HandleNavBarPreviousTab(const Navigation::TabName& name) {
    if (auto* model = ViewModel()) model->SetNavigationPreviousTab(name.value_or(""));
}

void NavigatorView::HandleModelIndex(int index) {
    if (auto* bar = navBar_.Get()) bar->SetSelectedIndex(index);
}

void NavigatorView::HandleModelCurrentTab(const std::string& name) {
    if (auto* bar = navBar_.Get()) bar->SetCurrentTab(TabOf(name));
}

void NavigatorView::HandleModelPreviousTab(const std::string& name) {
    if (auto* bar = navBar_.Get()) bar->SetPreviousTab(TabOf(name));
}

void NavigatorView::CommitProperties() {
    auto* stack = viewStack_.Get();
    // The stack is set up once per configuration. applied_ is written only when the stack exists,
    // so until then the configuration stays pending; later commits just bring the bar back to the
    // model's state.
    if (config_ && stack && config_ != applied_) {
        applied_ = config_;
        // The factory holds a plain pointer to this navigator, so it may be called only while the
        // navigator lives.
        stack->NavigatorContentFactory = [this](const NavigatorContentRef& item, engine::GameObject& parent) {
            return NavigatorContentFactory(item, parent);
        };
        stack->ViewPrototypes = StackItems(config_->TabViewConfigs);
        stack->NavbarController = config_->NavbarController;
        if (auto* bar = navBar_.Get()) bar->SetViewStack(*stack);
        stack->Invalidate();
    }
    InitUI(ViewModel());
    NavigatorContent::CommitProperties();
}

// Answers null for an item that is not a tab configuration or names no prototype, before any
// analytics or footer message goes out. Otherwise those messages are sent whether the tab itself
// or a placeholder is made.
NavigatorContentRef NavigatorView::NavigatorContentFactory(const NavigatorContentRef& prototype,
                                                           engine::GameObject& parent) {
    auto* tab = prototype.As<TabConfig>();
    if (!tab || tab->TabViewPrototype.empty()) return nullptr;
    // Data is assumed to be there; WatchPageData changes this only when the session lists the
    // tab's page.
    bool hasData = true;
    WatchPageData(*tab, hasData);
    if (tab->RecordAnalytics) LogAnalytics(tab->PageType, tab->Page);
    ShowFooter(tab->ShowFooter);
    // The tab's own placeholder wins over the navigator's. If the tab names none and the navigator
    // names "X", "X" is used; if neither names one, the tab is made even without data.
    const std::string placeholder = !tab->DataNotAvailablePlaceholderView.empty() ? tab->DataNotAvailablePlaceholderView
                                    : config_                                    ? config_->DataNotAvailablePrototype
                                                                                 : std::string();
    if (hasData || placeholder.empty()) {
        auto* view = SpawnView<TabView>(ToString(), tab->TabViewPrototype, parent);
        if (view) view->SetConfig(GetConfigForTab(tab->TabViewPrototype));
        return view;
    }
    return SpawnView<Quillory::Sprigo::UI::Component::Content::NavigatorContent>(ToString(), placeholder, parent);
}

// Follows one page at a time: the earlier listener is removed before the new page is looked up, so
// a change on a tab shown before no longer causes a reload. When the page is not found, hasData
// keeps the caller's value.
void NavigatorView::WatchPageData(const TabConfig& tab, bool& hasData) {
    if (!SessionModel || SessionModel->PageDataAvailableList().empty()) return;
    UnwatchPageData();
    watched_ = SessionModel->GetPageDataAvailable(tab.PageType, tab.Page);
    if (!watched_) return;
    watched_->OnPageDataAvailableChanged.AddListener(this, &NavigatorView::HandlePageDataAvailableChanged);
    hasData = watched_->IsDataAvailable();
}

void NavigatorView::UnwatchPageData() {
    if (watched_) watched_->OnPageDataAvailableChanged.RemoveListener(this, &NavigatorView::HandlePageDataAvailableChanged);
    watched_ = nullptr;
}

void NavigatorView::HandlePageDataAvailableChanged(bool) {
    SendUsing(ReloadMessage::InstanceOf(), Dispatcher);
}

TabConfigPtr NavigatorView::GetConfigForTab(const std::string& tabPrototype) const {
    return PageLayoutLookups::GetTabConfig(config_.get(), tabPrototype);
}

// Going from page A to page B sends the time spent on A, then a view of B. Choosing B again sends
// only another view. Without a page view model nothing is sent.
void NavigatorView::LogAnalytics(AnalyticsPageType pageType, AnalyticsPage page) {
    if (!SessionPageViewModel) return;
    if (page != SessionPageViewModel->GetAnalyticsPage() || pageType != SessionPageViewModel->GetAnalyticsPageType())
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(PageTimingAnalyticsLog::InstanceWith(
                      SessionPageViewModel->GetAnalyticsPageType(), SessionPageViewModel->GetAnalyticsPage(),
                      SessionPageViewModel->AnalyticsPageDuration())),
                  Dispatcher);
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(PageViewAnalyticsLog::InstanceWith(pageType, page)), Dispatcher);
    // Stored last, because the timing record above still needs the page being left.
    SessionPageViewModel->SetAnalyticsPageAndType(page, pageType);
}

void NavigatorView::ShowFooter(bool show) {
    SendUsing(FooterVisibilityAndSiblingIndexChanged::InstanceOf()->SetVisible(show), Dispatcher);
}

} // namespace Korvane
