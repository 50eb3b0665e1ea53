// A pointer the test moves and presses, read by the event system instead of the device.
#pragma once

#include "engine/canvas/BaseInput.h"

#include <algorithm>
#include <string>
#include <vector>

namespace canvas_test {

// The test writes the fields and the event system reads them through the overrides. Nothing here
// resets itself: down, up, scroll, keysDown and typed are reported again on every read until the
// test clears them.
struct ScriptedPointer : engine::BaseInput {
    // Starts at negative coordinates, away from anything laid out from 0 upwards, so nothing is
    // hovered before the test moves it.
    engine::Vector2 position{-100, -100};
    // The three flags are independent, so a press that is kept needs both down and held. Only
    // button 0 reports them.
    bool held = false, down = false, up = false;
    engine::Vector2 scroll;
    engine::Vector2 mousePosition() const override { return position; }
    bool mousePresent() const override { return true; }
    bool GetMouseButtonDown(int button) const override { return button == 0 && down; }
    bool GetMouseButtonUp(int button) const override { return button == 0 && up; }
    bool GetMouseButton(int button) const override { return button == 0 && held; }
    engine::Vector2 mouseScrollDelta() const override { return scroll; }
    // Newly pressed and held keys are separate lists: a key in keysDown does not count as held
    // unless it is in keysHeld too.
    std::vector<engine::KeyCode> keysDown, keysHeld;
    std::string typed;
    bool GetKeyDown(engine::KeyCode key) const override {
        return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
    }
    bool GetKey(engine::KeyCode key) const override {
        return std::find(keysHeld.begin(), keysHeld.end(), key) != keysHeld.end();
    }
    std::string inputString() const override { return typed; }
};

} // namespace canvas_test
