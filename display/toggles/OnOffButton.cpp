/*
 * Holds an on/off state that clicks flip, telling listeners immediately and leaving the icon to
 * the next commit.
 */
#include "display/toggles/OnOffButton.h"

namespace Korvane::Display {

void OnOffButton::SetState(SwitchState value) {
    state_ = value;
    OnStateChanged.Invoke(value);
    Invalidate();
}

void OnOffButton::HandleClick() {
    if (IsInteractive) ToggleState();
}

void OnOffButton::CommitProperties() {
    ClickableSwitch::CommitProperties();
    ShowIcon(GetIsOn(state_));
}

} // namespace Korvane::Display
