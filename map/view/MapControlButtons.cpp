/*
 * Turns clicks on the map's buttons into messages and model changes. A zoom button only sends a
 * zoom step; the view model's level event later brings it back to Refresh, which decides whether
 * it can be used. The toggle-style buttons look up a click source and an icon toggle in
 * CollectComponents, which has to run before AddListeners can bind the click. An accepted click
 * changes a flag and invalidates, and the manual-rotation and zoom toggles then write 0 or 1 to
 * their icon in CommitProperties.
 */
#include "map/view/MapControlButtons.h"

#include "engine/core/GameObject.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/AnalyticsRecords.h"

namespace Korvane {

using Korvane::Common::UI::Components::Inputs::SimpleButtonComponent;
using Korvane::Common::UI::Components::Inputs::SimpleToggleComponent;
using Messaging::SendUsing;

namespace {

// The first component of the type below the object, the object's own left out.
template <class T> T* FirstBelow(const engine::Component& self) {
    // Only the calling component is passed over. MapControlButton depends on this: it is itself a
    // SimpleToggleComponent and could otherwise be returned as its own icon.
    for (auto* found : self.gameObject().GetComponentsInChildren<T>(true))
        if (found != &self) return found;
    return nullptr;
}

void LogInteraction(const char* action, const Messaging::MessageDispatcher& dispatcher) {
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(UserGeneralInteractionLog::InstanceWith(action)), dispatcher);
}

} // namespace

// ZoomButton -----------------------------------------------------------------------------------------

void ZoomButton::AddListeners() {
    BackgroundComponentButton::AddListeners();
    if (MapViewModel) Bind(MapViewModel->OnZoomLevelChanged, this, &ZoomButton::HandleZoomLevelChanged);
}

void ZoomButton::CommitProperties() {
    BackgroundComponentButton::CommitProperties();
    Refresh();
}

void ZoomButton::Refresh() {
    auto* button = Button();
    if (!button || !MapViewModel) return;
    const bool zoomIn = State == ZoomStateChangedMessage::ZoomState::ZoomIn;
    // At the maximum zoom-in is off, and on an unzoomed map zoom-out is off.
    SetInteractable(zoomIn ? !MapViewModel->IsMaxZoomed() : MapViewModel->IsZoomed());
    UpdateUI(button);
}

void ZoomButton::HandleOnClick() {
    BackgroundComponentButton::HandleOnClick();
    const bool zoomIn = State == ZoomStateChangedMessage::ZoomState::ZoomIn;
    LogInteraction(zoomIn ? "zoomIn" : "zoomOut", Dispatcher);
    SendUsing(ZoomStateChangedMessage::InstanceOf(State), Dispatcher);
}

// MapControlButton -----------------------------------------------------------------------------------

void MapControlButton::CollectComponents() {
    SimpleToggleComponent::CollectComponents();
    simpleButton = engine::Ref<SimpleButtonComponent>(FirstBelow<SimpleButtonComponent>(*this));
    iconToggle = engine::Ref<SimpleToggleComponent>(FirstBelow<SimpleToggleComponent>(*this));
}

void MapControlButton::AddListeners() {
    SimpleToggleComponent::AddListeners();
    if (auto* button = simpleButton.Get()) Bind(button->OnClick, this, &MapControlButton::HandleOnClick);
}

void MapControlButton::CommitProperties() {
    SimpleToggleComponent::CommitProperties();
    UpdateUI();
}

void MapControlButton::UpdateUI(Toggle* toggle, bool value) {
    if (toggle) toggle->SetValue(value ? 1.0f : 0.0f);
}

void MapControlButton::HandleOnClick() {
    isToogle = !isToogle;
    Invalidate();
}

// A change to false goes through the virtual HandleOnClick, so in ManualRotationTrackingButton it
// also flips the model's switch and logs; a change to true is only stored.
void MapControlButton::SetData(bool value) {
    if (value == isOn) return;
    isOn = value;
    if (!value) HandleOnClick();
}

void MapControlButton::SetToogleData(bool value) {
    if (value == isToogle) return;
    isToogle = value;
    Invalidate();
}

// ManualRotationTrackingButton -------------------------------------------------------------------------

void ManualRotationTrackingButton::HandleOnClick() {
    if (MapViewModel) {
        MapViewModel->SetIsManualRotationOn(!MapViewModel->IsManualRotationOn());
        // Read after the flip, so the log names the state just entered: a click while rotation is
        // off logs manualRotationOn.
        LogInteraction(MapViewModel->IsManualRotationOn() ? "manualRotationOn" : "manualRotationOff", Dispatcher);
    }
    // The base flips isToogle and invalidates, which is what leads CommitProperties back to
    // UpdateUI to redraw the icon.
    MapControlButton::HandleOnClick();
}

void ManualRotationTrackingButton::UpdateUI() {
    MapControlButton::UpdateUI();
    // The icon follows the model, not isToogle, and gets 0 without a model. The class name is
    // needed because this override hides the overload taking a bool.
    MapControlButton::UpdateUI(MapViewModel && MapViewModel->IsManualRotationOn());
}

// ZoomToggleButton -----------------------------------------------------------------------------------

void ZoomToggleButton::CollectComponents() {
    UIComponent::CollectComponents();
    simpleButton = engine::Ref<SimpleButtonComponent>(FirstBelow<SimpleButtonComponent>(*this));
    toggle = engine::Ref<SimpleToggleComponent>(FirstBelow<SimpleToggleComponent>(*this));
}

void ZoomToggleButton::AddListeners() {
    UIComponent::AddListeners();
    if (auto* button = simpleButton.Get()) Bind(button->OnClick, this, &ZoomToggleButton::HandleClick);
}

void ZoomToggleButton::HandleClick() {
    // IsInteractive holds back clicks alone; SetIsOn called from code still changes the state.
    if (IsInteractive) ToggleIsOn();
}

void ZoomToggleButton::SetIsOn(bool value) {
    if (value == isOn) return;
    // Stored before the event, so a listener asking IsOn() sees the new value, and one that sets
    // the same value again stops at the check above.
    isOn = value;
    OnIsOnChanged.Invoke(value);
    Invalidate();
}

void ZoomToggleButton::CommitProperties() {
    UIComponent::CommitProperties();
    if (auto* graphic = toggle.Get()) graphic->SetValue(isOn ? 1.0f : 0.0f);
}

} // namespace Korvane
