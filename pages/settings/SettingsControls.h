// The settings screen's controls as registered prototypes: an on/off switch ("Settings.Switch": a
// surface button and a sliding knob) and a volume slider ("Settings.Slider"), both from the UI kit and
// coloured by the theme's roles.
#pragma once

namespace Korvane {

struct SettingsControls {
    static constexpr const char* Switch = "Settings.Switch";
    static constexpr const char* Slider = "Settings.Slider";
    // Registers both (once).
    static void Register();
};

} // namespace Korvane
