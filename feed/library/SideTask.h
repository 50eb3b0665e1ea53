// One task at a time run beside the caller on a thread of its own, which the caller takes back when
// that thread has not begun it: a call that splits its work in two waits at worst for the part the
// other thread is running, never for a thread that has not woken yet. The thread starts on the
// first task and keeps its scratch buffers (ThreadScratch.h) between tasks.
//
// Threads: Start and Finish are called by one owner thread, Finish after each Start; the task runs
// on either thread, never on both.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace StreamLibrary {

class SideTask {
public:
    SideTask() = default;
    ~SideTask();
    SideTask(const SideTask&) = delete;
    SideTask& operator=(const SideTask&) = delete;

    // Hands task (which must not throw) to the side thread.
    void Start(std::function<void()> task);
    // Runs the task here when the side thread has not taken it, else waits until it is done.
    void Finish();

private:
    enum class State { Idle, Posted, Running, Done };
    void Work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    State state_ = State::Idle;
    std::function<void()> task_;
    std::jthread thread_; // last: it stops before the rest goes
};

} // namespace StreamLibrary
