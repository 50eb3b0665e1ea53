/*
 * Collects live deltas under a lock and hands them to a batch function on one worker thread, about
 * every 33 ms. The worker first waits until a keyframe is known, then swaps the whole queue out
 * and stores it unlocked, so Queue does not wait for a batch being stored. Owner and worker both
 * hold the shared state, so it outlives whichever of them ends first.
 */
#include "feed/processor/IncomingDataThread.h"

#include "engine/core/Log.h"

#include <chrono>
#include <string_view>
#if defined(__linux__)
#include <pthread.h>
#endif

namespace StreamFeeds {

namespace {

constexpr auto BatchInterval = std::chrono::milliseconds(33);
constexpr std::string_view ThreadName = "IncomingDataThread";

// Names the calling thread for debuggers and profilers; Linux keeps the first 15 characters.
void NameThisThread(std::string_view name) {
#if defined(__linux__)
    std::string kept(name.substr(0, 15));
    // A name over the limit would be refused whole, so the cut one is set: "IncomingDataThr".
    pthread_setname_np(pthread_self(), kept.c_str());
#else
    (void)name;
#endif
}

} // namespace

IncomingDataThread::IncomingDataThread(BatchFunction storeBatch, Batch pending, bool hasKeyframe)
    : shared_(std::make_shared<Shared>()) {
    shared_->queue = std::move(pending);
    shared_->hasKeyframe = hasKeyframe;
    // Counted before the thread starts, since its end subtracts one and could otherwise come
    // first.
    ++alive_;
    thread_ = std::jthread(Run, shared_, std::move(storeBatch));
    id_ = thread_.get_id();
}

IncomingDataThread::~IncomingDataThread() {
    // On another thread the jthread member's destructor joins, so destruction can wait for a
    // running batch.
    thread_.request_stop();
    // Released from its own batch: the thread ends on its own once the batch returns.
    if (IsThisThread()) thread_.detach();
}

void IncomingDataThread::Queue(DataEvent delta) {
    std::lock_guard guard(shared_->lock);
    shared_->queue.push_back(std::move(delta));
}

void IncomingDataThread::KeyframeStored() {
    {
        std::lock_guard guard(shared_->lock);
        shared_->hasKeyframe = true;
    }
    shared_->wake.notify_all();
}

bool IncomingDataThread::Running() const {
    return shared_->running;
}

IncomingDataThread::Batch IncomingDataThread::TakePending() {
    std::lock_guard guard(shared_->lock);
    return std::exchange(shared_->queue, {});
}

void IncomingDataThread::Run(std::stop_token stop, std::shared_ptr<Shared> shared, BatchFunction storeBatch) {
    NameThisThread(ThreadName);
    // Cleared on every way out, so the next delta starts a new thread.
    struct Ended {
        Shared& shared;
        ~Ended() {
            shared.running = false;
            --alive_;
        }
    } ended{*shared};
    try {
        std::unique_lock lock(shared->lock);
        // False means stopped with no keyframe; deltas queued meanwhile stay for TakePending.
        if (!shared->wake.wait(lock, stop, [&] { return shared->hasKeyframe; })) return;
        while (!stop.stop_requested()) {
            Batch batch = std::exchange(shared->queue, {});
            lock.unlock();
            if (!batch.empty() && !storeBatch(batch)) return;
            lock.lock();
            // The predicate is constantly false, so the timeout or a stop ends this wait and a
            // notification does not.
            shared->wake.wait_for(lock, stop, BatchInterval, [] { return false; });
        }
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] ended by a failure: {1}", ThreadName, e.what());
    } catch (...) {
        engine::Log::Error("[{0}] ended by an unknown failure", ThreadName);
    }
}

} // namespace StreamFeeds
