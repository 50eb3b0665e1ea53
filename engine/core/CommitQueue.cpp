#include "engine/core/CommitQueue.h"

#include "engine/core/Component.h"
#include "engine/core/detail/Runtime.h"

#include <vector>

namespace engine {

namespace {

struct Entry {
    Ref<Component> owner;
    const CommitQueue::Action* action;
    std::uint64_t ticket;
};

struct Queue {
    std::vector<Entry> pending;
    std::vector<Entry> running; // kept between rounds so a warm frame allocates nothing
    std::uint64_t nextTicket = 1;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

} // namespace

std::uint64_t CommitQueue::Schedule(Component& owner, const Action& action) {
    auto& queue = TheQueue();
    const std::uint64_t ticket = queue.nextTicket++;
    queue.pending.push_back({Ref<Component>(owner), &action, ticket});
    return ticket;
}

bool CommitQueue::HasPending() {
    return !TheQueue().pending.empty();
}

bool CommitQueue::RunPending() {
    auto& queue = TheQueue();
    bool ran = false;
    // A validation that invalidates another component queues it behind the current batch; the loop
    // takes batches until none is left, bounded against components that keep invalidating each other.
    for (int batch = 0; batch < 64 && !queue.pending.empty(); ++batch) {
        queue.running.swap(queue.pending);
        for (const Entry& entry : queue.running) {
            Component* owner = entry.owner.Get();
            if (!owner || !owner->isActiveAndEnabled()) continue;
            ran = true;
            Runtime::Guarded(owner, [&] { (*entry.action)(entry.ticket); });
        }
        queue.running.clear();
    }
    return ran;
}

void CommitQueue::Clear() {
    auto& queue = TheQueue();
    queue.pending.clear();
    queue.running.clear();
}

} // namespace engine
