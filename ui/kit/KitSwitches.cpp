/*
 * Builds the two switch prototypes in code and registers them by name. Both builders stretch the
 * root over its parent and share BuildKnob for the track, slider and knob; they differ in what
 * drives the knob, a button with a sliding toggle or an animator with an animated toggle.
 * BuildKnob puts the toggle component on the track and the slider below it, where the toggle's
 * child lookup finds it.
 */
#include "ui/kit/KitSwitches.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Animator.h"
#include "ui/animations/TintableImageComponent.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/builder/Built.h"
#include "ui/kit/AnimatedToggle.h"
#include "ui/kit/AutoSliderComponent.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SlidingToggleComponent.h"
#include "ui/kit/ToggleAnimatorStates.h"
#include "ui/look/KitLooks.h"
#include "ui/look/Theme.h"

namespace Korvane::Common::UI::Components::Inputs {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// Gap between the knob and the track's edge, used at both ends and above and below.
constexpr float KnobInset = 3;

// Anchors in opposite corners with zero offsets make the root follow its parent's size.
Built FillingRoot(engine::GameObject& root) {
    auto& rect = engine::RectOf(root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return Built(root);
}

} // namespace

AutoSliderComponent& KitSwitches::BuildKnob(const Built& at) {
    const auto& theme = at.theme();
    const float knob = theme.Size("toggle.knob");
    Built track = at.Child("Track", Anchor::CentredBox, theme.Size("toggle.width"), {}, theme.Size("toggle.height"));
    // The track takes the switch's clicks (they reach the button or toggle above it); the slider sits
    // beside that chain, so a press never stops at it.
    auto& pill = track.Picture("kit/track", "control.off");
    pill.SetPreserveAspect(false);
    pill.SetRaycastTarget(true);
    Quillory::Sprigo::UI::Look::ApplyKitLook(track.Add<Animations::TintableImageComponent>());
    // The area's ends are where the knob's centre stops. A knob of 20 gives margins of 10 + 3 =
    // 13, so at either end its rim stays 3 inside the track. The negative margins below then widen
    // the knob by 10 to each side of its anchor.
    Built area = track.Child("HandleArea", Anchor::Fill, 0, {.left = knob / 2 + KnobInset, .right = knob / 2 + KnobInset});
    // The slider places the knob's anchors; its margins give it its size around that point.
    Built handle = area.Child("Knob", Anchor::Fill, 0,
                              {.left = -knob / 2, .right = -knob / 2, .top = KnobInset, .bottom = KnobInset});
    handle.Picture("kit/knob", "control.knob").SetPreserveAspect(false);
    auto& slider = area.Add<engine::Slider>();
    // The slider only displays the toggle's value; the pointer must not drag it.
    slider.SetInteractable(false);
    slider.SetHandleRect(&handle.rect());
    auto& toggle = track.Add<AutoSliderComponent>();
    Quillory::Sprigo::UI::Look::ApplyKitLook(toggle);
    // The value starts and ends its run slowly, and the knob with it.
    toggle.Easing = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return toggle;
}

void KitSwitches::BuildSwitch(engine::GameObject& root) {
    Built view = FillingRoot(root);
    Built surface = view.Child("Surface", Anchor::Fill);
    // The button sits above the track, so it receives the clicks the pill picks up.
    surface.Add<engine::Button>();
    surface.Add<SimpleButtonComponent>();
    BuildKnob(surface);
    view.Add<SlidingToggleComponent>();
}

void KitSwitches::BuildAnimatedSwitch(engine::GameObject& root) {
    Built view = FillingRoot(root);
    BuildKnob(view);
    view.Add<engine::Animator>();
    view.Add<ToggleAnimatorStates>();
    view.Add<Assets::Korvane::Common::UI::Components::Common::AnimatedToggle>();
}

void KitSwitches::Register() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    // Each name is checked by itself, so replacing one switch beforehand still lets the other be
    // registered.
    if (!PrototypeRegistry::Contains(Switch)) PrototypeRegistry::Register(Switch, BuildSwitch);
    if (!PrototypeRegistry::Contains(AnimatedSwitch)) PrototypeRegistry::Register(AnimatedSwitch, BuildAnimatedSwitch);
}

} // namespace Korvane::Common::UI::Components::Inputs
