#include "feed/library/WorkerPool.h"

#include "feed/library/ThreadScratch.h"

#include <algorithm>
#include <utility>

namespace StreamLibrary {

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::max(1u, std::thread::hardware_concurrency()) - 1);
    return pool;
}

WorkerPool::WorkerPool(std::size_t threads) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
}

WorkerPool::~WorkerPool() {
    for (auto& thread : threads_)
        thread.request_stop();
    threads_.clear(); // joins
}

void WorkerPool::Join(Job& job) {
    std::lock_guard guard(mutex_);
    jobs_.push_back({&job});
    ++generation_;
    wake_.notify_all();
}

void WorkerPool::Leave(Job& job) {
    std::unique_lock lock(mutex_);
    Joined* joined = Find(job);
    if (!joined) return;
    joined->leaving = true;
    left_.wait(lock, [&] { return Find(job)->calls == 0; });
    std::erase_if(jobs_, [&](const Joined& entry) { return entry.job == &job; });
    if (jobs_.empty()) {
        // Threads waiting for pieces look again, and being idle release their buffers.
        ++generation_;
        wake_.notify_all();
    }
}

void WorkerPool::Wake() {
    std::lock_guard guard(mutex_);
    ++generation_;
    wake_.notify_all();
}

WorkerPool::Joined* WorkerPool::Find(Job& job) {
    auto found =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const Joined& entry) { return entry.job == &job; });
    return found == jobs_.end() ? nullptr : &*found;
}

bool WorkerPool::RunAnyPiece(std::unique_lock<std::mutex>& lock) {
    // The list may change while a piece runs unlocked: walk a copy of the job pointers.
    std::vector<Job*> candidates;
    for (const Joined& entry : jobs_)
        if (!entry.leaving) candidates.push_back(entry.job);
    for (Job* job : candidates) {
        Joined* joined = Find(*job);
        if (!joined || joined->leaving) continue;
        ++joined->calls;
        lock.unlock();
        const bool ran = job->RunPiece();
        lock.lock();
        joined = Find(*job); // still listed: Leave waits for this call
        if (--joined->calls == 0 && joined->leaving) left_.notify_all();
        if (ran) return true;
    }
    return false;
}

void WorkerPool::ReleaseBuffers() {
    {
        std::unique_lock lock(mutex_);
        // A job joined meanwhile keeps its threads' buffers in use: no need to wait for them.
        released_.wait(lock, [&] { return holding_ == 0 || !jobs_.empty(); });
    }
    ThreadScratch::ReturnFreedMemory();
}

void WorkerPool::ReleaseBuffersLater() {
    std::lock_guard guard(mutex_);
    returnLater_ = true;
    wake_.notify_one();
}

void WorkerPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = generation_ - 1;
    bool holdsBuffers = false; // ran a piece since it last released its buffers
    while (!stop.stop_requested()) {
        if (seen == generation_) {
            if (holdsBuffers && jobs_.empty()) {
                // Idle with no job: what the pieces left in this thread's buffers goes.
                lock.unlock();
                ThreadScratch::ReleaseAll();
                lock.lock();
                holdsBuffers = false;
                --holding_;
                released_.notify_all();
                continue;
            }
            if (returnLater_ && holding_ == 0 && jobs_.empty()) {
                returnLater_ = false;
                lock.unlock();
                ThreadScratch::ReturnFreedMemory();
                lock.lock();
                continue;
            }
            wake_.wait(lock, stop,
                       [&] { return seen != generation_ || (returnLater_ && holding_ == 0 && jobs_.empty()); });
            continue;
        }
        seen = generation_;
        while (!stop.stop_requested() && RunAnyPiece(lock))
            if (!std::exchange(holdsBuffers, true)) ++holding_;
    }
    if (holdsBuffers) --holding_;
    released_.notify_all();
}

} // namespace StreamLibrary
