// Hands work from any thread to the main thread: posted actions run in the completions phase of the
// next frame, in posting order. An action posted while the queue is drained runs a frame later.
// A failing action is logged; the others still run.
//
// The main thread is the one that started the player loop. What only the main thread may do (engine
// objects made and destroyed, messages delivered) asserts it: in debug builds, and in every build while
// a test-mode loop runs; a call from another thread then stops the process with a line naming the call.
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

    // The player loop records its thread when it starts (checked: whether to assert) and forgets it when
    // it ends.
    static void Record(bool checked);
    static void Forget();
    // True on the recorded thread, and on any thread while none is recorded.
    static bool IsCurrent();
    // Stops the process when checking is on and this is not the main thread; `what` names the call.
    static void Assert(const char* what);
};

} // namespace engine
