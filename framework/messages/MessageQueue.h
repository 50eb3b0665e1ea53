#pragma once
// The only hand-over from other threads to the main thread. Any thread may Add; once per frame a routine
// on the runner (the root context) takes everything that has arrived, under the lock, and dispatches it
// outside the lock in arrival order. Messages added by handlers arrive in the next frame's batch. A failure
// escaping the delivery of one message is logged and the rest of the batch (and later frames) still go.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/attributes/Declare.h"
#include "framework/contexts/IManagedInstance.h"
#include "framework/contexts/IRunner.h"
#include "framework/messages/MessageDispatcher.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace Quillory::Velloch::Framework::Messaging {

class MessageQueue : public Contexts::IManagedInstance, public std::enable_shared_from_this<MessageQueue> {
    VELLOCH_CONFIGURE(Contexts::IManagedInstance, VELLOCH_INJECT(Runner, Dispatcher))

public:
    // Any thread. A missing message is queued too and skipped at delivery.
    void Add(MessagePtr message);

    // Logs "[{0}] Begin" and starts the delivery routine once.
    void Begin() override;
    // Starts the delivery routine again when its runner stopped it (the runner's object was deactivated);
    // nothing when it runs, or after End.
    void Resume();
    // Stops the delivery routine; a stopped queue does not start again.
    void End() override;

    // The oldest message, nullptr when none (not used by the delivery routine).
    MessagePtr GetNextMessage();
    // Dispatches one message at once.
    void Send(const MessagePtr& message) const;

    std::string ToString() const;

    engine::Ref<Contexts::IRunner> Runner;
    MessageDispatcher Dispatcher;

private:
    static engine::Routine Deliver(std::weak_ptr<MessageQueue> weakQueue);
    void DeliverBatch();

    std::mutex lock_;
    std::deque<MessagePtr> queue_;
    std::atomic<bool> hasMessages_ = false;
    bool isProcessing = false; // while the delivery routine lives
    bool ended_ = false;
    engine::RoutineHandle routine_;
};

} // namespace Quillory::Velloch::Framework::Messaging
