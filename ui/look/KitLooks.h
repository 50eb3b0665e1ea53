// The theme's defaults for the UI kit, applied to a kit part a view has just made: show and hide
// durations ("motion.show", "motion.hide"), the flash's length ("motion.flash"), a toggle's slide
// ("motion.toggle") and its tints ("control.off", "control.on"). Authored parts keep what their asset
// sets.
#pragma once

namespace Quillory::Sprigo::UI::Effects {
class EffectIn;
class EffectOut;
} // namespace Quillory::Sprigo::UI::Effects

namespace Korvane::Common::UI::Components::Animations {
class FlashableComponent;
class TintableImageComponent;
} // namespace Korvane::Common::UI::Components::Animations

namespace Korvane::Common::UI::Components::Inputs {
class SimpleToggleComponent;
}

namespace Quillory::Sprigo::UI::Look {

void ApplyKitLook(Effects::EffectIn& show);
void ApplyKitLook(Effects::EffectOut& hide);
void ApplyKitLook(Korvane::Common::UI::Components::Animations::FlashableComponent& flash);
void ApplyKitLook(Korvane::Common::UI::Components::Animations::TintableImageComponent& tint);
void ApplyKitLook(Korvane::Common::UI::Components::Inputs::SimpleToggleComponent& toggle);

} // namespace Quillory::Sprigo::UI::Look
