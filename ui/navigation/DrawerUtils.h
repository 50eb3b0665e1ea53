// The mapping between a drawer's state and the state of the switch that opens it.
#pragma once

namespace Quillory::Sprigo::UI::Component::Navigation {

enum class DrawerState { Open = 0, Close = 1 };
enum class SwitchState { Off = 0, On = 1 };

class DrawerUtils {
public:
    static constexpr SwitchState GetSwitchState(DrawerState state) {
        return state == DrawerState::Open ? SwitchState::On : SwitchState::Off;
    }
    static constexpr DrawerState GetDrawerState(SwitchState state) {
        return state == SwitchState::On ? DrawerState::Open : DrawerState::Close;
    }
};

} // namespace Quillory::Sprigo::UI::Component::Navigation
