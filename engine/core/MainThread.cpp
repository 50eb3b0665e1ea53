/*
 * Keeps a mutex-guarded queue of actions and the id of one recorded thread. Post appends under the
 * lock; RunPending swaps the whole queue out under it and runs the batch after releasing it, so an
 * action can post again without deadlock. The thread id and the checking flag are atomics because
 * threads other than the recorded one read them.
 */
#include "engine/core/MainThread.h"

#include "engine/core/detail/Runtime.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> actions;
};

Queue& Pending() {
    static Queue queue;
    return queue;
}

std::atomic<std::thread::id> mainThread{};
std::atomic<bool> checking = false;
} // namespace

void MainThread::Record(bool checked) {
    mainThread.store(std::this_thread::get_id());
#ifdef NDEBUG
    checking.store(checked);
#else
    (void)checked;
    checking.store(true);
#endif
}

void MainThread::Forget() {
    checking.store(false);
    mainThread.store(std::thread::id{});
}

bool MainThread::IsCurrent() {
    const std::thread::id recorded = mainThread.load();
    // A default-constructed id stands for no thread, so before Record and after Forget every
    // thread passes.
    return recorded == std::thread::id{} || recorded == std::this_thread::get_id();
}

void MainThread::Assert(const char* what) {
    if (!checking.load(std::memory_order_relaxed) || IsCurrent()) return;
    // Not through Log: its handler belongs to the main thread.
    std::fprintf(stderr, "%s called off the main thread\n", what);
    std::abort();
}

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    auto& queue = Pending();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

void MainThread::RunPending() {
    auto& queue = Pending();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(queue.lock);
        batch.swap(queue.actions);
    }
    Runtime::Busy busy;
    for (auto& action : batch)
        Runtime::Guarded(nullptr, action);
}

void MainThread::Clear() {
    auto& queue = Pending();
    // Declared before the guard and so destroyed after it: what the dropped actions captured is
    // freed with the lock released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard guard(queue.lock);
    dropped.swap(queue.actions);
}

} // namespace engine
