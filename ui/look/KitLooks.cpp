/*
 * Copies durations and tints from the current theme into kit parts, with one overload for each
 * kind of part. The values are read at the call, so a part keeps its old ones after a theme change
 * until it is passed in again. A role the theme lacks gives a duration of 0 or a magenta tint.
 */
#include "ui/look/KitLooks.h"

#include "ui/animations/TintableImageComponent.h"
#include "ui/effects/EffectIn.h"
#include "ui/effects/EffectOut.h"
#include "ui/flashable/FlashableComponent.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/look/Theme.h"

namespace Quillory::Sprigo::UI::Look {

void ApplyKitLook(Effects::EffectIn& show) {
    show.Duration = Theme::Current().Size("motion.show");
}

void ApplyKitLook(Effects::EffectOut& hide) {
    hide.Duration = Theme::Current().Size("motion.hide");
}

void ApplyKitLook(Korvane::Common::UI::Components::Animations::FlashableComponent& flash) {
    flash.SetDuration(Theme::Current().Size("motion.flash"));
}

void ApplyKitLook(Korvane::Common::UI::Components::Animations::TintableImageComponent& tint) {
    tint.OffColour = Theme::Current().Colour("control.off");
    tint.OnColor = Theme::Current().Colour("control.on");
}

void ApplyKitLook(Korvane::Common::UI::Components::Inputs::SimpleToggleComponent& toggle) {
    toggle.Duration = Theme::Current().Size("motion.toggle");
}

} // namespace Quillory::Sprigo::UI::Look
