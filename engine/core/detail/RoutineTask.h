// One started routine and the chain of routines nested under it. Engine-internal.
#pragma once

#include "engine/core/Routine.h"

#include <coroutine>
#include <memory>

namespace engine {
class Component;
}

namespace engine::detail {

struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    static std::shared_ptr<RoutineTask> Make(Component& owner, Routine::Handle root);
    ~RoutineTask();

    // Runs the innermost waiting routine until it waits again or the chain ends.
    void Resume();
    // Ends the chain; frames are destroyed now, or when a running chain next suspends.
    void Stop();

    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    bool running = false;
    bool stopped = false;

private:
    void DestroyFrames();
    void Detach();
};

} // namespace engine::detail
