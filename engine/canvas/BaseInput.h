// Where the event system reads the pointer and keys: by default the engine's Input. Replace it (a test,
// an override of the pointer position) with EventSystem::SetInput.
#pragma once

#include "engine/input/Input.h"

namespace engine {

class BaseInput {
public:
    virtual ~BaseInput() = default;
    virtual Vector2 mousePosition() const { return Input::mousePosition(); }
    virtual bool mousePresent() const { return Input::mousePresent(); }
    virtual bool GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
    virtual bool GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }
    virtual bool GetMouseButton(int button) const { return Input::GetMouseButton(button); }
    virtual Vector2 mouseScrollDelta() const { return Input::mouseScrollDelta(); }
    virtual bool GetKeyDown(KeyCode key) const { return Input::GetKeyDown(key); }
    virtual bool GetKey(KeyCode key) const { return Input::GetKey(key); }
    // Text typed in this frame, UTF-8.
    virtual std::string inputString() const { return Input::inputString(); }
};

} // namespace engine
