/*
 * Holds the keyboard and pointer state behind the static Input functions. Device setters change
 * position and held state at once, but collect edges, scroll and text in pending fields.
 * BeginFrame, hooked into the Input phase, publishes these and empties them for the next frame.
 * The hook is registered when the state is first used, so that first use fixes its place among the
 * phase's hooks.
 */
#include "engine/input/Input.h"

#include "engine/core/PlayerLoop.h"

#include <array>
#include <bitset>

namespace engine {

namespace {

constexpr int ButtonCount = 3;
constexpr auto KeyCount = static_cast<std::size_t>(KeyCode::Count);

// A click pressed and released between two frames sets both pending edges: the next frame reads
// down and up as true although the button itself reads as not held.
struct State {
    Vector2 position;
    bool present = false;
    std::bitset<ButtonCount> buttons, buttonsDown, buttonsUp, pendingDown, pendingUp;
    std::bitset<KeyCount> keys, keysDown, keysUp, pendingKeysDown, pendingKeysUp;
    Vector2 scroll, pendingScroll;
    std::string text, pendingText;
    PlayerLoop::Hook hook, shutdown;
};

void BeginFrame();

State& Get() {
    static State state;
    if (!state.hook) {
        state.hook = PlayerLoop::AddHook(FramePhase::Input, BeginFrame);
        state.shutdown = PlayerLoop::AddShutdownHook(Input::Reset);
    }
    return state;
}

void BeginFrame() {
    State& s = Get();
    s.buttonsDown = s.pendingDown;
    s.buttonsUp = s.pendingUp;
    s.keysDown = s.pendingKeysDown;
    s.keysUp = s.pendingKeysUp;
    s.scroll = s.pendingScroll;
    // Swapping passes the new text over without copying; last frame's text lands in pendingText
    // and is cleared below.
    s.text.swap(s.pendingText);
    s.pendingDown.reset();
    s.pendingUp.reset();
    s.pendingKeysDown.reset();
    s.pendingKeysUp.reset();
    s.pendingScroll = {};
    s.pendingText.clear();
}

// Guards the bitsets, whose operator[] does not check its range: other buttons read as false and
// reports of them are dropped.
bool ValidButton(int button) {
    return button >= 0 && button < ButtonCount;
}

// Values out of range map to slot 0, that of None. SetKey refuses that slot, so it stays false and
// such keys read as not pressed.
std::size_t KeyIndex(KeyCode key) {
    return static_cast<std::size_t>(key) < KeyCount ? static_cast<std::size_t>(key) : 0;
}

} // namespace

Vector2 Input::mousePosition() {
    return Get().position;
}
bool Input::mousePresent() {
    return Get().present;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && Get().buttons[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && Get().buttonsDown[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && Get().buttonsUp[button];
}
Vector2 Input::mouseScrollDelta() {
    return Get().scroll;
}
bool Input::GetKey(KeyCode key) {
    return Get().keys[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return Get().keysDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return Get().keysUp[KeyIndex(key)];
}
const std::string& Input::inputString() {
    return Get().text;
}

void Input::SetMousePosition(Vector2 position) {
    Get().position = position;
    Get().present = true;
}

void Input::SetMouseButton(int button, bool pressed) {
    if (!ValidButton(button)) return;
    State& s = Get();
    // A repeated report of the same state makes no new edge.
    if (s.buttons[button] == pressed) return;
    s.buttons[button] = pressed;
    (pressed ? s.pendingDown : s.pendingUp)[button] = true;
}

void Input::AddScroll(Vector2 delta) {
    Get().pendingScroll += delta;
}

void Input::SetKey(KeyCode key, bool pressed) {
    const std::size_t index = KeyIndex(key);
    if (index == 0) return;
    State& s = Get();
    // Repeated presses of a held key therefore give a single GetKeyDown.
    if (s.keys[index] == pressed) return;
    s.keys[index] = pressed;
    (pressed ? s.pendingKeysDown : s.pendingKeysUp)[index] = true;
}

void Input::AddText(std::string_view text) {
    Get().pendingText.append(text);
}

void Input::Reset() {
    State& s = Get();
    // The registrations are carried over the wipe. Otherwise the hooks would be empty afterwards
    // and the next Get would register them again. Held keys and buttons are forgotten without a
    // release edge.
    PlayerLoop::Hook hook = std::move(s.hook), shutdown = std::move(s.shutdown);
    s = State{};
    s.hook = std::move(hook);
    s.shutdown = std::move(shutdown);
}

} // namespace engine
