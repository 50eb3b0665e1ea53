// The incoming-data thread of the data processor: a queue of live deltas and the one thread that
// hands them over in batches once a keyframe is stored.
//
// The thread shares only its queue with this object and reaches the processor through the batch
// function, which holds it weakly: releasing the processor, even from a listener on this thread,
// never leaves the thread on a freed object. Queue, KeyframeStored and Running are safe from any
// thread; the owner destroys it (joined, or detached when that happens on the thread itself).
#pragma once

#include "engine/core/DateTime.h"

#include <atomic>
#include <boost/json/value.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace StreamFeeds {

// One queued live delta.
struct DataEvent {
    boost::json::value patch;
    std::string channel;
    engine::DateTime timestamp; // UTC, as the hub gave it
};

class IncomingDataThread {
public:
    using Batch = std::deque<DataEvent>;
    // Stores a batch on the thread; false when the processor is gone and the thread is to end.
    using BatchFunction = std::function<bool(Batch&)>;

    // Starts the thread; pending deltas are queued first, hasKeyframe says whether one is stored.
    IncomingDataThread(BatchFunction storeBatch, Batch pending, bool hasKeyframe);
    ~IncomingDataThread();
    IncomingDataThread(const IncomingDataThread&) = delete;
    IncomingDataThread& operator=(const IncomingDataThread&) = delete;

    void Queue(DataEvent delta);
    void KeyframeStored();
    // False once the thread left its loop (stopped, or ended by a failure).
    bool Running() const;
    // Threads of every processor, detached ones included, that have not left their loop yet.
    static int Alive() { return alive_; }
    bool IsThisThread() const { return std::this_thread::get_id() == id_; }
    // The deltas the thread has not taken yet.
    Batch TakePending();

private:
    struct Shared {
        std::mutex lock;
        std::condition_variable_any wake;
        Batch queue;
        bool hasKeyframe = false;
        std::atomic<bool> running = true;
    };
    static void Run(std::stop_token stop, std::shared_ptr<Shared> shared, BatchFunction storeBatch);

    static inline std::atomic<int> alive_ = 0;

    std::shared_ptr<Shared> shared_;
    std::jthread thread_;
    std::thread::id id_;
};

} // namespace StreamFeeds
