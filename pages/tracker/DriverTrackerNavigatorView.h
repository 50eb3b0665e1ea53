// The driver tracker: the circuit map with, beside it, a panel of tabs about the selected drivers. On
// small layouts the panel is a drawer: its handle opens and closes it, the panel widens or narrows, the
// tab bar unfolds or folds, and the map's race-state banner shrinks to its icon while it is closed.
// The navigator binds its tabs to the tab bar made for the running platform when its template has one.
#pragma once

#include "display/banners/RaceStateNotificationComponent.h"
#include "display/toggles/OnOffButton.h"
#include "map/view/MapWindowComponent.h"
#include "pages/navigators/AwaitableNavigatorView.h"
#include "pages/page/PageMessages.h"
#include "pages/tracker/DriverTrackerTypes.h"
#include "pages/tracker/ExpandableComponent.h"

namespace Korvane {

// The map window's place, left of the tab panel; the race-state banner lies over its top.
class MapSlotComponent : public Quillory::Sprigo::UI::Component::UIComponent {};

class DriverTrackerNavigatorView : public AwaitableNavigatorView {
    VELLOCH_CONFIGURE(AwaitableNavigatorView, VELLOCH_OPTIONAL(DriverTrackerNavigatorViewModel))

public:
    std::shared_ptr<Korvane::DriverTrackerNavigatorViewModel> DriverTrackerNavigatorViewModel;
    NavigatorViewModel* ViewModel() const override { return DriverTrackerNavigatorViewModel.get(); }

    MapSlotComponent* MapSlot() const { return mapSlot_.Get(); }
    MapWindowComponent* MapWindow() const;
    Display::RaceStateNotificationComponent* RaceStateBanner() const { return raceState_.Get(); }
    engine::GameObject* Panel() const { return panel_.Get(); }

protected:
    void Start() override;
    // Builds the map slot with its banner and the panel the tab bar and the tabs go in.
    engine::GameObject& ContentObject() override;
    // The panel's width when the layout is built.
    virtual float PanelWidth();

private:
    engine::Ref<MapSlotComponent> mapSlot_;
    engine::Ref<Display::RaceStateNotificationComponent> raceState_;
    engine::Ref<engine::GameObject> panel_;
};

class CollapsibleDriverTrackerNavigatorView : public DriverTrackerNavigatorView {
public:
    HorizontalExpandableComponent* ExpandableComponent() const { return drawer_.Get(); }
    void SetExpandableComponent(HorizontalExpandableComponent* value) { drawer_ = value; }
    VerticalExpandableComponent* Navbar() const { return navbar_.Get(); }
    void SetNavbar(VerticalExpandableComponent* value) { navbar_ = value; }
    MapWindowComponent* ParentMapWindowComponent() const { return window_.Get(); }
    void SetParentMapWindowComponent(MapWindowComponent* value) { window_ = value; }
    Display::RaceStateNotificationComponent* RaceStateComponent() const { return banner_.Get(); }
    void SetRaceStateComponent(Display::RaceStateNotificationComponent* value) { banner_ = value; }
    Display::OnOffButton* DrawerHandle() const { return handle_.Get(); }
    void SetDrawerHandle(Display::OnOffButton* value) { handle_ = value; }

    DrawerState CollapsibleState() const { return state_; }
    // On a change: stores it, copies it to the view model and invalidates.
    void SetCollapsibleState(DrawerState state);

protected:
    void Awake() override;
    engine::GameObject& ContentObject() override;
    float PanelWidth() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    void HandleSwitch(Display::SwitchState state);
    engine::Routine AfterOpen(DrawerState state);
    engine::Routine BeforeClose(DrawerState state);
    void ShowBannerFor(DrawerState state) const;

    DrawerState state_ = DrawerState::Close;
    engine::Ref<HorizontalExpandableComponent> drawer_;
    engine::Ref<VerticalExpandableComponent> navbar_;
    engine::Ref<Display::RaceStateNotificationComponent> banner_;
    engine::Ref<MapWindowComponent> window_;
    engine::Ref<Display::OnOffButton> handle_;
    engine::Ref<engine::GameObject> tabs_;
};

// Registers "DriverTrackerNavigator" and "CollapsibleDriverTrackerNavigator".
void RegisterDriverTrackerNavigatorPrototypes();

} // namespace Korvane
