// The kit's on/off switches, each filling its parent: a pill track that tints from "control.off" to
// "control.on" as its round knob ("control.knob") slides across it over "motion.toggle" (sizes
// "toggle.width", "toggle.height", "toggle.knob"). "Kit.Switch" is a sliding toggle (a click on it
// flips it); "Kit.AnimatedSwitch" an animated toggle whose animator states slide the knob.
#pragma once

namespace engine {
class GameObject;
}

namespace Quillory::Sprigo::UI::Builder {
class Built;
}

namespace Korvane::Common::UI::Components::Inputs {

class AutoSliderComponent;

class KitSwitches {
public:
    static constexpr const char* Switch = "Kit.Switch";
    static constexpr const char* AnimatedSwitch = "Kit.AnimatedSwitch";

    // The track and its knob, centred in `at`.
    static AutoSliderComponent& BuildKnob(const Quillory::Sprigo::UI::Builder::Built& at);
    static void BuildSwitch(engine::GameObject& root);
    static void BuildAnimatedSwitch(engine::GameObject& root);
    // Registers both prototypes (a name already registered keeps its builder).
    static void Register();
};

} // namespace Korvane::Common::UI::Components::Inputs
