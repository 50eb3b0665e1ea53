#pragma once
// The process-wide gateway registry and synchronous delivery of notifications.
//
// Gateways are kept in creation order and never removed. A send walks every gateway whose type accepts the
// message, in that order, and each gateway's records in registration order; the lists are taken when the
// send starts, so a handler added during a delivery first hears the next message, and a handler removed
// during it is skipped. Main thread only.

#include "framework/messages/MessageGateway.h"

#include <typeinfo>
#include <vector>

namespace Quillory::Velloch::Framework::Contexts {

class MessagingUtil {
public:
    // The gateway of message type M, made (and appended) on first use.
    template <class M> static MessageGateway& GetMessageGateway() {
        return GetMessageGateway(typeid(M), [](const Messaging::IMessage& message) {
            return dynamic_cast<const M*>(&message) != nullptr;
        });
    }
    static MessageGateway& GetMessageGateway(const std::type_info& messageType,
                                             MessageGateway::AcceptsFunction accepts);

    // Adds the record unless its gateway already holds one for the same object and method.
    static void ConfigureMessageHandler(MessageGateway& gateway, const MessageHandlerRecordPtr& record);

    static void RemoveMessageHandlersForContext(const Contexts::Context* context);

    // Every gateway that accepts the message, in creation order.
    static std::vector<MessageGateway*> GetExistingMessageGateways(const Messaging::IMessage& message);

    // Calls every matching handler; a failing handler is logged and delivery goes on.
    static void SendMessageToGateways(const Messaging::MessagePtr& message);
};

} // namespace Quillory::Velloch::Framework::Contexts
