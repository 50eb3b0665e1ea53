/*
 * Collects messages under a lock and delivers them from a routine on the runner, one batch per
 * frame. Begin or Resume starts the routine, which holds the queue only weakly and finishes once
 * the queue is gone; End stops it for good. The atomic flag lets a frame with nothing queued skip
 * the lock.
 */
#include "framework/messages/MessageQueue.h"

#include "engine/core/Log.h"
#include "framework/contexts/Context.h"
#include "framework/injection/Injector.h"
#include "framework/utils/ObjectText.h"

#include <vector>

namespace Quillory::Velloch::Framework::Messaging {

void MessageQueue::Add(MessagePtr message) {
    std::lock_guard guard(lock_);
    queue_.push_back(std::move(message));
    hasMessages_.store(true, std::memory_order_release);
}

void MessageQueue::Begin() {
    engine::Log::Info("[{0}] Begin", ToString());
    Resume();
}

void MessageQueue::Resume() {
    if (isProcessing || ended_) return;
    // The queue must be owned by a shared_ptr, or the weak pointer is empty and the routine ends
    // at once.
    if (Contexts::IRunner* runner = Runner.Get()) routine_ = runner->RunThread(Deliver(weak_from_this()));
}

void MessageQueue::End() {
    // Once set, this makes a later Resume do nothing.
    ended_ = true;
    if (Contexts::IRunner* runner = Runner.Get()) runner->StopThread(routine_);
}

MessagePtr MessageQueue::GetNextMessage() {
    if (!hasMessages_.load(std::memory_order_acquire)) return nullptr;
    std::lock_guard guard(lock_);
    if (queue_.empty()) return nullptr;
    MessagePtr message = std::move(queue_.front());
    queue_.pop_front();
    hasMessages_.store(!queue_.empty(), std::memory_order_release);
    return message;
}

void MessageQueue::Send(const MessagePtr& message) const {
    if (message) Dispatcher(message);
}

std::string MessageQueue::ToString() const {
    return TypeName(typeid(*this));
}

engine::Routine MessageQueue::Deliver(std::weak_ptr<MessageQueue> weakQueue) {
    {
        auto queue = weakQueue.lock();
        if (!queue || queue->isProcessing) co_return;
        queue->isProcessing = true;
    }
    // Cleared however the routine ends, stopped with its runner's routines included.
    struct Processing {
        std::weak_ptr<MessageQueue> weakQueue;
        ~Processing() {
            if (auto queue = weakQueue.lock()) queue->isProcessing = false;
        }
    } processing{weakQueue};
    while (true) {
        {
            // Released before the co_await below; held across it, the suspended routine would keep
            // the queue alive.
            auto queue = weakQueue.lock();
            if (!queue) co_return;
            queue->DeliverBatch();
        }
        co_await engine::NextFrame{};
    }
}

void MessageQueue::DeliverBatch() {
    // Read without the lock: a message added just after this test waits one more frame.
    if (!hasMessages_.load(std::memory_order_acquire)) return;
    std::deque<MessagePtr> batch;
    {
        std::lock_guard guard(lock_);
        // Dispatch then runs unlocked, so handlers may call Add. With three messages queued, a
        // fourth added by the first handler waits for the next frame.
        batch.swap(queue_);
        hasMessages_.store(false, std::memory_order_release);
    }
    for (const MessagePtr& message : batch) {
        if (!message) continue;
        // Caught per message, so one throwing handler does not lose the rest of the batch.
        try {
            Dispatcher(message);
        } catch (...) {
            engine::Log::Error("[{0}] Deliver({1}) Exception={2}", ToString(), message->ToString(),
                               FailureText(std::current_exception()));
        }
    }
}

} // namespace Quillory::Velloch::Framework::Messaging
