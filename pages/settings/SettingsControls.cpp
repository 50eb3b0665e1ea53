/*
 * Builds the slider prototype and registers it beside the kit's switch under the names in
 * SettingsControls. MakeSlider stretches the root over its parent, lets TrackSlider add the slider
 * with its track and fill, and puts the kit's component on the same object.
 */
#include "pages/settings/SettingsControls.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/core/GameObject.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"
#include "ui/kit/KitSwitches.h"
#include "ui/kit/SimpleSliderComponent.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
namespace Inputs = Korvane::Common::UI::Components::Inputs;

namespace {

using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// A track with its fill: the slider moves the fill's right edge.
engine::Slider& TrackSlider(const Built& at, float inset) {
    // The slider sits on the control itself, not on the track, so the inset narrows only the
    // visible bar. With an inset of 10, a control 30 high shows a track 10 high.
    auto& slider = at.Add<engine::Slider>();
    Built track = at.Child("Track", Anchor::Fill, 0, {.top = inset, .bottom = inset}).Background("raised");
    // The fill is a child of the track, so its extent is measured against the track and not the
    // whole control.
    slider.SetFillRect(&track.Child("Fill", Anchor::Fill).Background("accent").rect());
    return slider;
}

void MakeSlider(engine::GameObject& root) {
    FillParent(root);
    Built view(root);
    TrackSlider(view, 10);
    view.Add<Inputs::SimpleSliderComponent>();
}

} // namespace

void SettingsControls::Register() {
    RegisterOnce(Switch, Inputs::KitSwitches::BuildSwitch);
    RegisterOnce(Slider, MakeSlider);
}

} // namespace Korvane
