/*
 * Builds the page's bar, navigator stack, footer and popup once in Awake, then fills them from
 * configuration in CommitProperties. Model events and SetConfig only call Invalidate; the commit
 * scales the canvas and, for a configuration not yet applied, loads the navigators, sets up the
 * map and gives the stack its items and a factory. The stack calls back into that factory for a
 * view and into StartRedirect for an opening index. The selected index goes from the bar to the
 * page model and returns to the bar through the model's event.
 */
#include "pages/layout/OrientationView.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/footer/header/HeaderPrototypes.h"
#include "pages/layout/PageLayoutAsset.h"
#include "pages/layout/PageLayoutLookups.h"
#include "pages/layout/SessionEndRedirect.h"
#include "pages/navigators/NavigatorView.h"
#include "pages/settings/SettingsPopup.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/screen/ScreenModel.h"
#include "ui/UI.h"
#include "pages/navigators/Spawn.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Messaging::SendUsing;

void OrientationView::RegisterPrototype() {
    PrototypeRegistry::Register(Prototype, [](engine::GameObject& object) {
        Built(object).Background("background");
        object.AddComponent<OrientationView>();
    });
}

void OrientationView::Awake() {
    Built view(gameObject());
    const float bar = view.theme().Size("bar");
    // The heading, the navigators and two square icons (settings, close). A bar too short for the
    // heading's and the navigators' widths narrows both towards their least widths, so on a phone the
    // navigators' names keep a readable size.
    const auto& theme = view.theme();
    Built top = view.Child("TopBar", Anchor::TopBar, bar).Row();
    Built heading = top.Cell("Heading", theme.Size("header.heading"), bar);
    heading.Get<engine::LayoutElement>().SetMinWidth(theme.Size("header.heading.least"));
    heading.Instantiate(Header::HeaderPrototypes::Header);
    Built navigators = top.Cell("NavigatorBar", theme.Size("header.navigators"), bar, true);
    navigators.Get<engine::LayoutElement>().SetMinWidth(theme.Size("header.navigators.least"));
    navBar_ = &navigators.Add<Navigation::NavBar>();
    for (const auto& [name, prototype] : {std::pair{"Settings", SettingsPopup::OpenButton},
                                          std::pair{"Close", Header::HeaderPrototypes::CloseButton}}) {
        Built square = top.Cell(name, bar, bar);
        // The least width equals the full width, so the icons stay square while the heading and
        // the navigators give way.
        square.Get<engine::LayoutElement>().SetMinWidth(bar);
        square.Instantiate(prototype);
    }
    // The top inset of one bar height keeps the stack clear of the bar; its bottom edge is set
    // later by FitNavigatorsAboveFooter.
    viewStack_ = &view.Child("Navigators", Anchor::Fill, 0, {.top = bar}).Add<Navigation::RaceStateViewStack>();
    viewStack_->StartRedirect = [this] { return StartRedirect(); };
    footer_ = &view.Child("Footer", Anchor::BottomBar, "bar").Add<FooterComponent>();
    // Last, so the popup covers the page.
    view.Child("Popup", Anchor::Fill).Instantiate(SettingsPopup::Host);
    scaler_ = gameObject().GetComponentInParent<engine::CanvasScaler>();
    map_ = engine::Object::FindObjectOfType<MapComponent>(true);
    // The base class wakes last, when the children and the references to them are already in
    // place.
    UIComponent::Awake();
}

void OrientationView::Start() {
    UIComponent::Start();
    Validate();
}

OrientationView& OrientationView::SetConfig(std::shared_ptr<OrientationConfig> config) {
    // Setting the configuration already held stops here and causes no new commit.
    if (!Change(config_, std::move(config))) return *this;
    Invalidate();
    return *this;
}

void OrientationView::AddListeners() {
    UIComponent::AddListeners();
    if (ViewportConfigModel) {
        // Both events share one handler because the commit reads both configurations again; the
        // test against applied_ keeps a mere viewport change from rebuilding the navigators.
        Bind(ViewportConfigModel->OnViewportConfigChanged, this, &OrientationView::Invalidate);
        Bind(ViewportConfigModel->OnOrientationConfigChanged, this, &OrientationView::Invalidate);
    }
    if (auto* bar = navBar_.Get()) bar->OnSelectedIndexChanged.AddListener(this, &OrientationView::HandleNavBarIndex);
    // ApplyOrientation fits the stack as soon as the footer has its configuration; this fits it
    // again once the footer's view is made.
    if (auto* footer = footer_.Get()) Bind(footer->OnFooterViewMade, this, &OrientationView::FitNavigatorsAboveFooter);
    if (SessionPageViewModel)
        SessionPageViewModel->OnNavigationSelectedIndexChanged.AddListener(this, &OrientationView::HandleModelIndex);
}

void OrientationView::RemoveListeners() {
    if (auto* bar = navBar_.Get()) bar->OnSelectedIndexChanged.RemoveListener(this, &OrientationView::HandleNavBarIndex);
    if (SessionPageViewModel)
        SessionPageViewModel->OnNavigationSelectedIndexChanged.RemoveListener(this, &OrientationView::HandleModelIndex);
    UIComponent::RemoveListeners();
}

void OrientationView::HandleNavBarIndex(int index) {
    // The choice goes to the model and not straight to the stack, so a change made elsewhere in
    // the model reaches the bar by the same event, through HandleModelIndex.
    if (SessionPageViewModel) SessionPageViewModel->SetNavigationSelectedIndex(index);
}

void OrientationView::HandleModelIndex(int index) {
    if (auto* bar = navBar_.Get()) bar->SetSelectedIndex(index);
}

int OrientationView::StartRedirect() {
    const auto& session = ViewportConfigModel ? ViewportConfigModel->SessionConfig() : nullptr;
    // Gives -1, without looking for a target, unless the session model and the session
    // configuration are there and the session is a race.
    if (!SessionModel || !session || session->SessionType != StreamFeeds::SessionType::Race) return -1;
    const bool oriented = ViewportConfigModel->OrientationConfig() || config_;
    // The navigators are read at the time of the call, so the list is empty until ApplyOrientation
    // has filled it.
    return SessionEndRedirect::Target(*SessionModel, oriented, navigators_);
}

void OrientationView::CommitProperties() {
    UIComponent::CommitProperties();
    // Without the viewport model nothing is applied, not even a configuration given through
    // SetConfig.
    if (!ViewportConfigModel) return;
    ApplyViewport();
    ApplyOrientation();
}

void OrientationView::ApplyViewport() {
    const auto& viewport = ViewportConfigModel->ViewportConfig();
    auto* scaler = scaler_.Get();
    if (!viewport || !scaler) return;
    // The orientation comes from the configuration given to SetConfig; without one, Unknown is
    // passed, and the scaling then measures the screen against the viewport's width.
    const auto orientation = config_ ? config_->ViewportOrientation : ViewportOrientation::Unknown;
    PageLayoutLookups::ApplyCanvasScaling(*viewport, orientation, ScreenModel::LogicalWidth(), ScreenModel::HDPI,
                                          *scaler);
}

// The closed footer covers the page's bottom edge: a layout with a footer ends its navigators above it.
void OrientationView::FitNavigatorsAboveFooter() {
    auto* stack = viewStack_.Get();
    auto* footer = footer_.Get();
    if (!stack || !footer) return;
    auto& rect = engine::RectOf(stack->gameObject());
    // With a closed height of 48 the stack ends 48 units above the bottom; with an empty footer
    // configuration it reaches down to 0. The left offset is kept as it is.
    const float bottom = footer->FooterViewConfig().empty() ? 0.0f : footer->ClosedHeight();
    rect.SetOffsetMin({rect.offsetMin().x, bottom});
}

void OrientationView::ApplyOrientation() {
    // The model's orientation configuration takes precedence; the one from SetConfig serves only
    // while the model has none.
    const auto& config = ViewportConfigModel->OrientationConfig() ? ViewportConfigModel->OrientationConfig() : config_;
    // The comparison is by pointer: the same object is skipped, which spares reading the asset
    // again, while another object with equal contents is applied in full.
    if (!config || config == applied_) return;
    applied_ = config;
    // The footer gets its configuration before the fit, because the fit reads it back from the
    // footer to choose between 0 and the closed height.
    if (auto* footer = footer_.Get()) footer->SetFooterViewConfig(config->FooterViewConfig);
    FitNavigatorsAboveFooter();
    // The loaded asset is a temporary; the shared pointers copied into navigators_ keep the
    // navigators alive after it is gone.
    navigators_ = PageLayoutAsset::Load().Navigators(config->NavigatorViewConfigs);
    ApplyMap();
    auto* stack = viewStack_.Get();
    if (!stack) return;
    stack->NavigatorContentFactory = [this](const NavigatorContentRef& item, engine::GameObject& parent) {
        return NavigatorContentFactory(item, parent);
    };
    stack->ViewPrototypes = StackItems(navigators_);
    stack->NavbarController = config->NavbarController;
    if (auto* bar = navBar_.Get()) {
        // The index is set before the bar receives the stack: the model's selection if there is a
        // model, otherwise the first navigator.
        bar->SetSelectedIndex(SessionPageViewModel ? SessionPageViewModel->NavigationSelectedIndex() : 0);
        bar->SetViewStack(*stack);
    }
    stack->Invalidate();
}

// Every navigator with a map configuration sets it; the last one wins.
void OrientationView::ApplyMap() const {
    auto* map = map_.Get();
    if (!map) return;
    for (const auto& navigator : navigators_) {
        // A navigator without a map configuration changes nothing, so if none has one the map
        // keeps the settings of the layout before.
        if (!navigator || !navigator->MapConfig) continue;
        map->SetCarItemRenderer(navigator->MapConfig->CarItemRenderePrototype);
        map->SetSafetyCarItemRenderer(navigator->MapConfig->SafetyCarItemRenderePrototype);
        map->SetZoomRadius(navigator->MapConfig->CameraZoomRadius);
    }
}

NavigatorContentRef OrientationView::NavigatorContentFactory(const NavigatorContentRef& prototype,
                                                             engine::GameObject& parent) {
    auto* config = prototype.As<NavigatorViewConfig>();
    // An item of another type, or one with no prototype to spawn, gives null before any analytics
    // are touched.
    if (!config || config->NavigatorViewPrototype.empty()) return nullptr;
    if (config->RecordAnalytics)
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(PageViewAnalyticsLog::InstanceWith(config->PageType, config->Page)),
                  Dispatcher);
    // The page model learns the page even when RecordAnalytics is off; the flag governs only the
    // log message above.
    if (SessionPageViewModel) SessionPageViewModel->SetAnalyticsPageAndType(config->Page, config->PageType);
    auto* navigator = SpawnView<NavigatorView>(ToString(), config->NavigatorViewPrototype, parent);
    if (!navigator) return nullptr;
    // The stack hands over a plain reference, while SetConfig takes the shared pointer, so the
    // owner is found again in navigators_ by address. An item that is not in the list leaves the
    // view without a configuration.
    for (const auto& each : navigators_)
        if (each.get() == config) navigator->SetConfig(each);
    return navigator;
}

} // namespace Korvane
