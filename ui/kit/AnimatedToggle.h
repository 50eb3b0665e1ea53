// An engine toggle that drives the animator on its object: the bool "Toggle" follows its on state
// (also when it is enabled), and each change sets the trigger "Toggled".
#pragma once

#include "engine/canvas/Toggle.h"

namespace Assets::Korvane::Common::UI::Components::Common {

class AnimatedToggle : public engine::Toggle {
public:
    static constexpr const char* ToggleAnimatorName = "Toggle";
    static constexpr const char* ToggledName = "Toggled";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnToggled(bool on);
};

} // namespace Assets::Korvane::Common::UI::Components::Common
