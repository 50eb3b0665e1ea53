/*
 * Builds the tracker's two layouts and, for the collapsible one, times the drawer against the tab
 * bar. The base class makes a map cell and a panel; the derived class turns that panel into a
 * drawer and hands out an inner object for the tabs. A switch of the handle goes through
 * SetCollapsibleState, which moves nothing itself but asks for a commit; CommitProperties then
 * sets the handle and starts the two routines that move the parts. At each commit the view model's
 * state outranks the view's own.
 */
#include "pages/tracker/DriverTrackerNavigatorView.h"

#include "display/banners/RaceStateBanner.h"
#include "display/states/CatalogueLooks.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/core/Routine.h"
#include "framework/messages/IMessageExtensions.h"
#include "map/view/MapPrototypes.h"
#include "ui/UI.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/navigation/PlatformEnabledNavbar.h"

namespace Korvane {

using Messaging::SendUsing;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Sprigo::UI::Component::Navigation::DrawerUtils;

// The platform's tab bar is bound before the base Start runs, and only when a view stack is found
// below, inactive ones included.
void DriverTrackerNavigatorView::Start() {
    auto* stack = gameObject().GetComponentInChildren<Navigation::DynamicViewStack>(true);
    if (stack)
        if (auto* bar = Navigation::PlatformEnabledNavbar::ForThisPlatform(gameObject())) UseTabBar(*bar);
    AwaitableNavigatorView::Start();
}

// Searched anew at each call, inactive objects included; null until ContentObject has made the
// slot.
MapWindowComponent* DriverTrackerNavigatorView::MapWindow() const {
    auto* slot = mapSlot_.Get();
    return slot ? slot->gameObject().GetComponentInChildren<MapWindowComponent>(true) : nullptr;
}

float DriverTrackerNavigatorView::PanelWidth() {
    return Built(gameObject()).theme().Size("tracker.panel");
}

engine::GameObject& DriverTrackerNavigatorView::ContentObject() {
    // Later calls get the panel already made, so the layout is built once however often it is
    // asked for.
    if (auto* panel = panel_.Get()) return *panel;
    Built row = Built(AwaitableNavigatorView::ContentObject()).Child("Tracker", Anchor::Fill).Row();
    Built map = row.Cell("Map").Flexible();
    mapSlot_ = &map.Add<MapSlotComponent>();
    map.Instantiate(MapPrototypes::CircuitMap);
    Built banner = map.Child("RaceState", Anchor::TopBar, "bar", Quillory::Sprigo::UI::Builder::Margins::All(8));
    banner.object().SetActive(false); // its looks before it starts
    auto& notification = banner.Add<Display::RaceStateNotificationComponent>();
    notification.states = Display::CatalogueLooks::Get<Display::RaceStateConfigs>("looks-RaceStateConfigs");
    auto& strip = banner.Child("Banner", Anchor::Fill).Add<Display::RaceStateBanner>();
    strip.Build();
    notification.banner = &strip;
    banner.object().SetActive(true);
    raceState_ = &notification;
    Built panel = row.Cell("Panel", PanelWidth()).Background("surface");
    panel_ = &panel.object();
    return panel.object();
}

void CollapsibleDriverTrackerNavigatorView::SetCollapsibleState(DrawerState state) {
    // This also ends the round that a commit can start: CommitProperties calls here with the
    // model's state, and once the two states agree a further commit does not come back.
    if (state == state_) return;
    state_ = state;
    if (DriverTrackerNavigatorViewModel) DriverTrackerNavigatorViewModel->SetDrawerState(state);
    Invalidate();
}

// The base ContentObject calls this while building, so the panel cell gets the same width that the
// drawer uses as its ExpandedWidth.
float CollapsibleDriverTrackerNavigatorView::PanelWidth() {
    return Built(gameObject()).theme().Size("tracker.drawer");
}

// The drawer: its handle on the left edge, then the tab bar and the tabs.
engine::GameObject& CollapsibleDriverTrackerNavigatorView::ContentObject() {
    if (auto* tabs = tabs_.Get()) return *tabs;
    // The base's panel becomes the drawer, while the caller gets the inner Tabs object. Collapsed,
    // the drawer is exactly as wide as its handle, which so stays in reach; the tabs start at that
    // same offset.
    Built drawer(DriverTrackerNavigatorView::ContentObject());
    const float handleWidth = drawer.theme().Size("tracker.handle");
    auto& expandable = drawer.Add<HorizontalExpandableComponent>();
    expandable.CollapsedWidth = handleWidth;
    expandable.ExpandedWidth = PanelWidth();
    Built handle = drawer.Child("Handle", Anchor::LeftColumn, handleWidth).Background("raised");
    Built button = handle.Child("Button", Anchor::Fill);
    button.Picture("icon/chevron", "text.secondary").SetRaycastTarget(true);
    button.Add<engine::Button>();
    button.Add<Common::UI::Components::Inputs::SimpleButtonComponent>();
    handle_ = &handle.Add<Display::OnOffButton>();
    drawer_ = &expandable;
    tabs_ = &drawer.Child("Tabs", Anchor::Fill, 0, {.left = handleWidth}).object();
    return *tabs_;
}

void CollapsibleDriverTrackerNavigatorView::Awake() {
    DriverTrackerNavigatorView::Awake();
    banner_ = RaceStateBanner();
    window_ = MapWindow();
    // Without a tab bar navbar_ stays null: the routines then skip the bar, and closing has no
    // wait.
    if (auto* bar = TabBar()) {
        auto& holder = bar->gameObject().AddComponent<VerticalExpandableComponent>();
        holder.CollapsedHeight = 0;
        holder.ExpandedHeight = Built(gameObject()).theme().Size("bar");
        holder.HideCollapsingComplete = true;
        navbar_ = &holder;
    }
}

void CollapsibleDriverTrackerNavigatorView::AddListeners() {
    DriverTrackerNavigatorView::AddListeners();
    if (auto* handle = handle_.Get())
        handle->OnStateChanged.AddListener(this, &CollapsibleDriverTrackerNavigatorView::HandleSwitch);
}

void CollapsibleDriverTrackerNavigatorView::RemoveListeners() {
    if (auto* handle = handle_.Get())
        handle->OnStateChanged.RemoveListener(this, &CollapsibleDriverTrackerNavigatorView::HandleSwitch);
    DriverTrackerNavigatorView::RemoveListeners();
}

void CollapsibleDriverTrackerNavigatorView::HandleSwitch(Display::SwitchState state) {
    SetCollapsibleState(DrawerUtils::GetDrawerState(state));
    // Sent on each switch event, even when SetCollapsibleState returned early because the state
    // was the same.
    SendUsing(DrawerStateChangedMessage::InstanceOf()->SetState(state_), Dispatcher);
}

void CollapsibleDriverTrackerNavigatorView::CommitProperties() {
    DriverTrackerNavigatorView::CommitProperties();
    if (DriverTrackerNavigatorViewModel && DriverTrackerNavigatorViewModel->DrawerState() != state_)
        SetCollapsibleState(DriverTrackerNavigatorViewModel->DrawerState());
    if (auto* handle = handle_.Get()) handle->SetState(DrawerUtils::GetSwitchState(state_));
    // Both routines run for either state, but each waits only in its own case. Opening: the drawer
    // widens at once and the bar unfolds after the drawer's ExpandDuration. Closing: the bar folds
    // at once and the drawer narrows after the bar's ExpandDuration.
    StartRoutine(AfterOpen(state_));
    StartRoutine(BeforeClose(state_));
}

void CollapsibleDriverTrackerNavigatorView::ShowBannerFor(DrawerState state) const {
    if (auto* banner = banner_.Get()) banner->SetIconOnly(state == DrawerState::Close);
}

// The state is a parameter, so it is kept across the wait and the routine ends with the state it
// was started for, whatever state_ has become.
engine::Routine CollapsibleDriverTrackerNavigatorView::AfterOpen(DrawerState state) {
    if (auto* drawer = drawer_.Get(); drawer && state == DrawerState::Open)
        co_await engine::WaitForSeconds(drawer->ExpandDuration);
    if (auto* navbar = navbar_.Get()) navbar->SetDrawerState(state);
    ShowBannerFor(state);
}

engine::Routine CollapsibleDriverTrackerNavigatorView::BeforeClose(DrawerState state) {
    if (auto* navbar = navbar_.Get(); navbar && state == DrawerState::Close)
        co_await engine::WaitForSeconds(navbar->ExpandDuration);
    if (auto* drawer = drawer_.Get()) {
        // Set before SetDrawerState, so an animation started by that call already has the action
        // for this state.
        drawer->OnPlayedAnimationAction = [this, state] { ShowBannerFor(state); };
        drawer->SetDrawerState(state);
    }
}

// Only the component is added here; the view makes its own layout in ContentObject.
void RegisterDriverTrackerNavigatorPrototypes() {
    PrototypeRegistry::Register("DriverTrackerNavigator",
                                [](engine::GameObject& object) { object.AddComponent<DriverTrackerNavigatorView>(); });
    PrototypeRegistry::Register("CollapsibleDriverTrackerNavigator", [](engine::GameObject& object) {
        object.AddComponent<CollapsibleDriverTrackerNavigatorView>();
    });
}

} // namespace Korvane
