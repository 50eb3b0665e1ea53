// A two-state switch: a click of its button flips it while interactive; every set fires
// OnStateChanged, also without a change, and the icon follows at each update.
#pragma once

#include "display/toggles/ClickableSwitch.h"
#include "engine/core/Event.h"
#include "ui/navigation/DrawerUtils.h"

#include <cstdint>

namespace Korvane::Display {

// The same switch states a drawer maps its own to.
using SwitchState = Quillory::Sprigo::UI::Component::Navigation::SwitchState;

class OnOffButton : public ClickableSwitch {
    VELLOCH_CONFIGURE(ClickableSwitch)

public:
    engine::Event<SwitchState> OnStateChanged;
    bool IsInteractive = true;

    SwitchState State() const { return state_; }
    void SetState(SwitchState value);
    void ToggleState() { SetState(state_ == SwitchState::On ? SwitchState::Off : SwitchState::On); }
    static bool GetIsOn(SwitchState state) { return state == SwitchState::On; }
    static SwitchState GetState(bool isOn) { return isOn ? SwitchState::On : SwitchState::Off; }
    void DispatchOnStateChanged(SwitchState value) { OnStateChanged.Invoke(value); }

protected:
    void CommitProperties() override;
    void HandleClick() override;

private:
    SwitchState state_ = SwitchState::Off;
};

} // namespace Korvane::Display
