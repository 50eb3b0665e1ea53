#include "engine/core/MainThread.h"

#include "engine/core/detail/Runtime.h"

#include <mutex>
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
} // namespace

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
    std::vector<std::function<void()>> dropped;
    std::lock_guard guard(queue.lock);
    dropped.swap(queue.actions);
}

} // namespace engine
