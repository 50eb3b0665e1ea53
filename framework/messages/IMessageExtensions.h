#pragma once
// Sending. Through a dispatcher: delivered at once, on the caller's thread (notifications to every handler
// of the message's type or a base type, requests to the commands of the dispatcher's context). Through a
// queue: delivered on the main thread in a later frame. Without a dispatcher or queue nothing happens.
//
//     SendUsing(GoHomeMessage::InstanceOf(), Dispatcher);
//     SendUsing(DeltaLoadedMessage::InstanceOf(), MessageQueue);   // from another thread

#include "framework/messages/MessageDispatcher.h"

#include <memory>

namespace Quillory::Velloch::Framework::Messaging {

class MessageQueue;

void SendUsing(const MessagePtr& message, const MessageDispatcher& dispatcher);
void SendUsing(const MessagePtr& message, const std::shared_ptr<MessageQueue>& queue);

} // namespace Quillory::Velloch::Framework::Messaging
