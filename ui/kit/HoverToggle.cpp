#include "ui/kit/HoverToggle.h"

namespace Korvane::Common::UI::Components::Inputs {

void HoverToggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    OnStateChanged.Invoke(value);
}

void HoverToggle::OnPointerEnter(engine::PointerEventData&) {
    SetIsOn(true);
}

void HoverToggle::OnPointerExit(engine::PointerEventData&) {
    SetIsOn(false);
}

} // namespace Korvane::Common::UI::Components::Inputs
