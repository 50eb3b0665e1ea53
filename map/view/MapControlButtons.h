// The buttons over the circuit map: zoom in and out (a zoom step for the map cameras, greyed out at
// the ends of the range), the manual-rotation switch, and the generic toggle-style buttons.
#pragma once

#include "display/toggles/BackgroundComponentButton.h"
#include "map/MapMessages.h"
#include "shell/resources/circuits/MapViewModel.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"

namespace Korvane {

// A click sends State as a message and leaves the zoom itself to the receiver. Whether the button
// can be used is worked out again on a commit or when the model reports a new level.
class ZoomButton : public Display::BackgroundComponentButton {
    VELLOCH_CONFIGURE(Display::BackgroundComponentButton, VELLOCH_OPTIONAL(MapViewModel))

public:
    std::shared_ptr<Korvane::MapViewModel> MapViewModel;
    // Read at each refresh and click, so it can be set after the component is added, as the map
    // window's builder does.
    ZoomStateChangedMessage::ZoomState State = ZoomStateChangedMessage::ZoomState::ZoomIn;

    void Refresh();
    void Click() { HandleOnClick(); }

protected:
    void AddListeners() override;
    void CommitProperties() override;
    void HandleOnClick() override;

private:
    // The level passed in is ignored; Refresh asks the model whether this button's end of the
    // range is reached.
    void HandleZoomLevelChanged(float) { Refresh(); }
};

// Keeps two separate flags: a click flips isToogle, while isOn changes only through SetData.
// Subclasses add their action by overriding HandleOnClick and call this class's version to flip
// and redraw.
class MapControlButton : public Korvane::Common::UI::Components::Inputs::SimpleToggleComponent {
    VELLOCH_CONFIGURE(Korvane::Common::UI::Components::Inputs::SimpleToggleComponent)

public:
    using Toggle = Korvane::Common::UI::Components::Inputs::SimpleToggleComponent;

    bool IsOn() const { return isOn; }
    void SetData(bool value);
    void DispatchHandleOnClick(bool) { HandleOnClick(); }
    bool IsToogle() const { return isToogle; }
    void SetToogleData(bool value);
    Toggle* IconToggle() const { return iconToggle.Get(); }
    void Click() { HandleOnClick(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;
    // Redeclared here because the overloads below would otherwise hide the base's form without
    // arguments.
    void UpdateUI() override { Toggle::UpdateUI(); }
    virtual void UpdateUI(Toggle* toggle, bool value);
    void UpdateUI(bool value) { UpdateUI(iconToggle.Get(), value); }
    virtual void HandleOnClick();

    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent> simpleButton;
    engine::Ref<Toggle> iconToggle;
    // Starting at true makes a first SetData(true) do nothing, while a first SetData(false) counts
    // as a click.
    bool isOn = true;
    bool isToogle = false;
};

// The switch itself lives in the view model. This class binds no event of the model, so a change
// made elsewhere shows at the next commit.
class ManualRotationTrackingButton : public MapControlButton {
    VELLOCH_CONFIGURE(MapControlButton, VELLOCH_OPTIONAL(MapViewModel))

public:
    std::shared_ptr<Korvane::MapViewModel> MapViewModel;

protected:
    void UpdateUI() override;
    void HandleOnClick() override;
};

// Holds its own state, unlike the manual-rotation button, and reports each change through
// OnIsOnChanged.
class ZoomToggleButton : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)

public:
    engine::Event<bool> OnIsOnChanged;
    bool IsInteractive = true;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void ToggleIsOn() { SetIsOn(!isOn); }
    // Raises the event without touching isOn, so listeners can receive a value that IsOn() does
    // not return.
    void DispatchIsOnChanged(bool value) { OnIsOnChanged.Invoke(value); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void HandleClick();

    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent> simpleButton;
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> toggle;
    bool isOn = false;
};

} // namespace Korvane
