// The pointer source of the event system while the pointer is "out of the world" (over a native view
// the module does not own): the UI sees it at (-1, -1) until it moves at least three frames after it
// left, which ends that state.
#pragma once

#include "engine/canvas/BaseInput.h"

#include <cstdint>
#include <functional>

namespace Korvane {

class OverrideBaseInput : public engine::BaseInput {
public:
    using PointerSource = std::function<engine::Vector2()>;
    using FrameSource = std::function<std::int64_t()>;

    // The underlying pointer and frame counter: the engine's unless given (tests).
    explicit OverrideBaseInput(PointerSource pointer = {}, FrameSource frame = {});

    bool isOutOfTheWorld() const { return isOutOfTheWorld_; }
    // Any value written enters the state and notes the frame.
    void SetIsOutOfTheWorld(bool);

    engine::Vector2 mousePosition() const override;

private:
    PointerSource pointer_;
    FrameSource frame_;
    mutable bool isOutOfTheWorld_ = false;
    std::int64_t exitTimeFrame_ = 0;
    mutable engine::Vector2 oldMousePosition_{0, 0};
};

} // namespace Korvane
