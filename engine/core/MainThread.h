// Hands work from any thread to the main thread: posted actions run in the completions phase of the
// next frame, in posting order. An action posted while the queue is drained runs a frame later.
// A failing action is logged; the others still run.
#pragma once

#include <functional>

namespace engine {

class MainThread {
public:
    // Any thread.
    static void Post(std::function<void()> action);
    // Main thread: runs what has been posted so far (the player loop calls this once per frame).
    static void RunPending();
    // Drops what is queued (shut-down).
    static void Clear();
};

} // namespace engine
