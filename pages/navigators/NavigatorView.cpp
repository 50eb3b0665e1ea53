#include "pages/navigators/NavigatorView.h"

#include "engine/core/Log.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/footer/FooterMessages.h"
#include "pages/layout/PageLayoutLookups.h"
#include "pages/navigators/TabView.h"
#include "shell/common/AnalyticsRecords.h"
#include "ui/UI.h"
#include "pages/navigators/Spawn.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Velloch::Framework::Messaging::SendUsing;

namespace {

std::string TabNameOf(const INavigatorContent& item) {
    if (const auto* tab = dynamic_cast<const LeaderboardTabConfig*>(&item))
        return std::string(boost::describe::enum_to_string(tab->tabName, "None"));
    return item.Label();
}

} // namespace

void NavigatorView::Awake() {
    Built content(ContentObject());
    const float bar = content.theme().Size("bar");
    navBar_ = &content.Child("TabBar", Anchor::TopBar, bar).Add<NavBar>();
    viewStack_ = &content.Child("Tabs", Anchor::Fill, 0, {.top = bar}).Add<DynamicViewStack>();
    UIComponent::Awake();
    InitUI(ViewModel());
}

NavigatorView& NavigatorView::SetConfig(NavigatorViewConfigPtr config) {
    if (config == config_) return *this;
    config_ = std::move(config);
    Invalidate();
    return *this;
}

void NavigatorView::InitUI(NavigatorViewModel* model) {
    auto* bar = navBar_.Get();
    if (!bar || !model) return;
    bar->SetSelectedIndex(model->NavigationSelectedIndex());
    bar->SetCurrentTab(model->CurrentTab());
    bar->SetPreviousTab(model->PreviousTab());
}

void NavigatorView::AddListeners() {
    UIComponent::AddListeners();
    if (auto* bar = navBar_.Get()) {
        bar->OnSelectedIndexChanged.AddListener(this, &NavigatorView::HandleNavBarIndex);
        bar->OnCurrentTabChanged.AddListener(this, &NavigatorView::HandleNavBarCurrentTab);
        bar->OnPreviousTabChanged.AddListener(this, &NavigatorView::HandleNavBarPreviousTab);
    }
    if (auto* model = ViewModel()) {
        model->OnNavigationSelectedIndexChanged.AddListener(this, &NavigatorView::HandleModelIndex);
        model->OnNavigationCurrentTabChanged.AddListener(this, &NavigatorView::HandleModelCurrentTab);
        model->OnNavigationPreviousTabChanged.AddListener(this, &NavigatorView::HandleModelPreviousTab);
    }
}

void NavigatorView::RemoveListeners() {
    if (auto* bar = navBar_.Get()) {
        bar->OnSelectedIndexChanged.RemoveListener(this, &NavigatorView::HandleNavBarIndex);
        bar->OnCurrentTabChanged.RemoveListener(this, &NavigatorView::HandleNavBarCurrentTab);
        bar->OnPreviousTabChanged.RemoveListener(this, &NavigatorView::HandleNavBarPreviousTab);
    }
    if (auto* model = ViewModel()) {
        model->OnNavigationSelectedIndexChanged.RemoveListener(this, &NavigatorView::HandleModelIndex);
        model->OnNavigationCurrentTabChanged.RemoveListener(this, &NavigatorView::HandleModelCurrentTab);
        model->OnNavigationPreviousTabChanged.RemoveListener(this, &NavigatorView::HandleModelPreviousTab);
    }
    UnwatchPageData();
    UIComponent::RemoveListeners();
}

void NavigatorView::HandleNavBarIndex(int index) {
    if (auto* model = ViewModel(); model && index != model->NavigationSelectedIndex())
        model->SetNavigationSelectedIndex(index);
}

void NavigatorView::HandleNavBarCurrentTab(const std::string& name) {
    if (auto* model = ViewModel()) model->SetNavigationCurrentTab(name);
}

void NavigatorView::HandleNavBarPreviousTab(const std::string& name) {
    if (auto* model = ViewModel()) model->SetNavigationPreviousTab(name);
}

void NavigatorView::HandleModelIndex(int index) {
    if (auto* bar = navBar_.Get()) bar->SetSelectedIndex(index);
    if (auto* stack = viewStack_.Get()) stack->SetSelectedIndex(index);
}

void NavigatorView::HandleModelCurrentTab(const std::string& name) {
    if (auto* bar = navBar_.Get()) bar->SetCurrentTab(name);
}

void NavigatorView::HandleModelPreviousTab(const std::string& name) {
    if (auto* bar = navBar_.Get()) bar->SetPreviousTab(name);
}

void NavigatorView::CommitProperties() {
    auto* stack = viewStack_.Get();
    if (config_ && stack) {
        stack->SetContentFactory(
            [this](const DynamicViewStack::Item& item, engine::GameObject& parent) {
                return NavigatorContentFactory(item, parent);
            });
        stack->SetNavbarControllerPrototype(config_->NavbarController);
        std::vector<DynamicViewStack::Item> items(config_->TabViewConfigs.begin(), config_->TabViewConfigs.end());
        std::vector<NavBar::Item> bar;
        for (const auto& item : items)
            if (item && item->ShowInMenu()) bar.push_back({item->Label(), TabNameOf(*item)});
        if (auto* navBar = navBar_.Get(); navBar && navBar->Items().size() != bar.size()) navBar->SetItems(bar);
        stack->SetViewPrototypes(std::move(items));
    }
    if (auto* model = ViewModel()) {
        InitUI(model);
        if (stack) stack->SetSelectedIndex(model->NavigationSelectedIndex());
    }
    UIComponent::CommitProperties();
}

engine::GameObject* NavigatorView::NavigatorContentFactory(const DynamicViewStack::Item& prototype,
                                                           engine::GameObject& parent) {
    auto tab = std::dynamic_pointer_cast<TabConfig>(prototype);
    if (!tab || tab->TabViewPrototype.empty()) return nullptr;
    bool hasData = true;
    WatchPageData(*tab, hasData);
    if (tab->RecordAnalytics) LogAnalytics(tab->PageType, tab->Page);
    ShowFooter(tab->ShowFooter);
    const std::string placeholder = !tab->DataNotAvailablePlaceholderView.empty() ? tab->DataNotAvailablePlaceholderView
                                    : config_                                    ? config_->DataNotAvailablePrototype
                                                                                 : std::string();
    if (hasData || placeholder.empty()) {
        auto* object = Spawn(ToString(), tab->TabViewPrototype, parent);
        if (!object) return nullptr;
        if (auto* view = object->GetComponent<TabView>()) {
            view->SetConfig(tab);
            view->Show();
        }
        return object;
    }
    return Spawn(ToString(), placeholder, parent);
}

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

void NavigatorView::LogAnalytics(AnalyticsPageType pageType, AnalyticsPage page) {
    if (!SessionPageViewModel) return;
    if (page != SessionPageViewModel->GetAnalyticsPage() || pageType != SessionPageViewModel->GetAnalyticsPageType())
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(PageTimingAnalyticsLog::InstanceWith(
                      SessionPageViewModel->GetAnalyticsPageType(), SessionPageViewModel->GetAnalyticsPage(),
                      SessionPageViewModel->AnalyticsPageDuration())),
                  Dispatcher);
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(PageViewAnalyticsLog::InstanceWith(pageType, page)), Dispatcher);
    SessionPageViewModel->SetAnalyticsPageAndType(page, pageType);
}

void NavigatorView::ShowFooter(bool show) {
    SendUsing(FooterVisibilityAndSiblingIndexChanged::InstanceOf()->SetVisible(show), Dispatcher);
}

} // namespace Korvane
