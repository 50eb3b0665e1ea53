/*
 * Forwards a message to a dispatcher or a queue, testing the target first; for the queue this
 * prevents a null dereference.
 */
#include "framework/messages/IMessageExtensions.h"

#include "framework/messages/MessageQueue.h"

namespace Quillory::Velloch::Framework::Messaging {

void SendUsing(const MessagePtr& message, const MessageDispatcher& dispatcher) {
    if (dispatcher) dispatcher(message);
}

void SendUsing(const MessagePtr& message, const std::shared_ptr<MessageQueue>& queue) {
    if (queue) queue->Add(message);
}

} // namespace Quillory::Velloch::Framework::Messaging
