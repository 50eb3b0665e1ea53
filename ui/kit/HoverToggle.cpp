/*
 * Funnels pointer enter, pointer exit and direct calls through SetIsOn, so setting the state it
 * already has raises no event.
 */
#include "ui/kit/HoverToggle.h"

#include "framework/values/Equality.h"

namespace Korvane::Common::UI::Components::Inputs {

using Quillory::Common::Model::Change;

void HoverToggle::SetIsOn(bool value) {
    Change(isOn_, value, OnStateChanged);
}

void HoverToggle::OnPointerEnter(engine::PointerEventData&) {
    SetIsOn(true);
}

void HoverToggle::OnPointerExit(engine::PointerEventData&) {
    SetIsOn(false);
}

} // namespace Korvane::Common::UI::Components::Inputs
