// The animation states of a two-state toggle's animator (the one an AnimatedToggle drives): "Off" and
// "On". Setting the trigger "Toggled" plays the transition to the state the bool "Toggle" names on the
// first toggle part under the object (a knob sliding over its Duration); the bool changing alone (the
// toggle enabled, or set without a transition) moves to that state at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>

namespace engine {
class Animator;
}

namespace Korvane::Common::UI::Components::Inputs {

class SimpleToggleComponent;

class ToggleAnimatorStates : public engine::Component {
public:
    static constexpr const char* Off = "Off";
    static constexpr const char* On = "On";

    // The state shown ("Off" before the animator names one).
    const char* State() const { return state_.value_or(false) ? On : Off; }
    // A transition is playing.
    bool InTransition() const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<SimpleToggleComponent> part_;
    std::optional<bool> state_;
};

} // namespace Korvane::Common::UI::Components::Inputs
