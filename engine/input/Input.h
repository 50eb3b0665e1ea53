// Keys and the pointer as the module reads them in a frame. The window (or a test) reports device
// changes at any time between frames; they become this frame's presses and releases in the Input phase,
// so GetKeyDown / GetKeyUp and the button edges are true for exactly one frame. Positions are pixels
// with the origin at the bottom-left of the screen. The back key is Escape. Main thread only.
#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    LeftShift,
    LeftControl,
    A,
    C,
    V,
    X,
    Count
};

class Input {
public:
    static Vector2 mousePosition();
    static bool mousePresent();
    // Buttons 0 (primary), 1 (secondary), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel movement in this frame (y > 0 is away from the user).
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed in this frame, UTF-8.
    static const std::string& inputString();
    // True in a frame in which the back key was released.
    static bool backKeyReleased() { return GetKeyUp(KeyCode::Escape); }

    // Device side.
    static void SetMousePosition(Vector2 position);
    static void SetMouseButton(int button, bool pressed);
    static void AddScroll(Vector2 delta);
    static void SetKey(KeyCode key, bool pressed);
    static void AddText(std::string_view text);
    // Drops every state (a new run).
    static void Reset();
};

} // namespace engine
