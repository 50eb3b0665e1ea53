#include "pages/layout/OrientationView.h"

#include "engine/canvas/CanvasScaler.h"
#include "framework/messages/IMessageExtensions.h"
#include "pages/layout/PageLayoutAsset.h"
#include "pages/layout/PageLayoutLookups.h"
#include "pages/navigators/NavigatorView.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/screen/ScreenModel.h"
#include "ui/UI.h"
#include "pages/navigators/Spawn.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Velloch::Framework::Messaging::SendUsing;

void OrientationView::RegisterPrototype() {
    PrototypeRegistry::Register(Prototype, [](engine::GameObject& object) {
        Built(object).Background("background");
        object.AddComponent<OrientationView>();
    });
}

void OrientationView::Awake() {
    Built view(gameObject());
    const float bar = view.theme().Size("bar");
    navBar_ = &view.Child("NavigatorBar", Anchor::TopBar, bar).Add<NavBar>();
    viewStack_ = &view.Child("Navigators", Anchor::Fill, 0, {.top = bar}).Add<DynamicViewStack>();
    footer_ = &view.Child("Footer", Anchor::BottomBar, "bar").Add<FooterComponent>();
    scaler_ = gameObject().GetComponentInParent<engine::CanvasScaler>();
    UIComponent::Awake();
}

void OrientationView::Start() {
    UIComponent::Start();
    Validate();
}

OrientationView& OrientationView::SetConfig(std::shared_ptr<OrientationConfig> config) {
    if (config == config_) return *this;
    config_ = std::move(config);
    Invalidate();
    return *this;
}

void OrientationView::AddListeners() {
    UIComponent::AddListeners();
    if (ViewportConfigModel) {
        Bind(ViewportConfigModel->OnViewportConfigChanged, this, &OrientationView::Invalidate);
        Bind(ViewportConfigModel->OnOrientationConfigChanged, this, &OrientationView::Invalidate);
    }
    if (auto* bar = navBar_.Get()) bar->OnSelectedIndexChanged.AddListener(this, &OrientationView::HandleNavBarIndex);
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
    if (SessionPageViewModel) SessionPageViewModel->SetNavigationSelectedIndex(index);
}

void OrientationView::HandleModelIndex(int index) {
    if (auto* bar = navBar_.Get()) bar->SetSelectedIndex(index);
    if (auto* stack = viewStack_.Get()) stack->SetSelectedIndex(index);
}

void OrientationView::CommitProperties() {
    UIComponent::CommitProperties();
    if (!ViewportConfigModel) return;
    ApplyViewport();
    ApplyOrientation();
}

void OrientationView::ApplyViewport() {
    const auto& viewport = ViewportConfigModel->ViewportConfig();
    auto* scaler = scaler_.Get();
    if (!viewport || !scaler) return;
    const auto orientation = config_ ? config_->ViewportOrientation : ViewportOrientation::Unknown;
    PageLayoutLookups::ApplyCanvasScaling(*viewport, orientation, ScreenModel::LogicalWidth(), ScreenModel::HDPI,
                                          *scaler);
}

void OrientationView::ApplyOrientation() {
    const auto& config = ViewportConfigModel->OrientationConfig() ? ViewportConfigModel->OrientationConfig() : config_;
    if (!config || config == applied_) return;
    applied_ = config;
    if (auto* footer = footer_.Get()) footer->SetFooterViewConfig(config->FooterViewConfig);
    navigators_ = PageLayoutAsset::Load().Navigators(config->NavigatorViewConfigs);
    if (auto* bar = navBar_.Get()) {
        std::vector<NavBar::Item> items;
        for (const auto& navigator : navigators_)
            if (navigator->ShowInMenu()) items.push_back({navigator->Label(), navigator->Key});
        bar->SetItems(std::move(items));
        bar->SetSelectedIndex(SessionPageViewModel ? SessionPageViewModel->NavigationSelectedIndex() : 0);
    }
    if (auto* stack = viewStack_.Get()) {
        stack->SetContentFactory([this](const DynamicViewStack::Item& item, engine::GameObject& parent) {
            return NavigatorContentFactory(item, parent);
        });
        stack->SetNavbarControllerPrototype(config->NavbarController);
        stack->SetViewPrototypes({navigators_.begin(), navigators_.end()});
        stack->SetSelectedIndex(SessionPageViewModel ? SessionPageViewModel->NavigationSelectedIndex() : 0);
    }
}

engine::GameObject* OrientationView::NavigatorContentFactory(const DynamicViewStack::Item& prototype,
                                                             engine::GameObject& parent) {
    auto config = std::dynamic_pointer_cast<NavigatorViewConfig>(prototype);
    if (!config || config->NavigatorViewPrototype.empty()) return nullptr;
    if (config->RecordAnalytics)
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(PageViewAnalyticsLog::InstanceWith(config->PageType, config->Page)),
                  Dispatcher);
    if (SessionPageViewModel) SessionPageViewModel->SetAnalyticsPageAndType(config->Page, config->PageType);
    auto* object = Spawn(ToString(), config->NavigatorViewPrototype, parent);
    if (!object) return nullptr;
    if (auto* navigator = object->GetComponent<NavigatorView>()) navigator->SetConfig(config);
    return object;
}

} // namespace Korvane
