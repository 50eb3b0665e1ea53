#pragma once
// The handlers of one message type, in registration order. Gateways are process-wide (MessagingUtil),
// never per context. The record list is replaced on every change, so a delivery walks the list it took.

#include "framework/messages/MessageHandlerRecord.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Quillory::Velloch::Framework::Contexts {

using MessageHandlerRecordList = std::vector<MessageHandlerRecordPtr>;

class MessageGateway {
public:
    using AcceptsFunction = bool (*)(const Messaging::IMessage&);

    MessageGateway(const std::type_info& messageType, AcceptsFunction accepts);

    const std::type_info& MessageType() const { return _messageType; }
    // The message type's short name (kept for log lines; gateways are found by type identity).
    const std::string& ParametersHash() const { return _parametersHash; }
    // The records as they are now; later changes do not touch the list returned.
    std::shared_ptr<const MessageHandlerRecordList> MessageHandlerRecords() const { return _records; }

    // True when the message is of this gateway's type, derives from it or implements it.
    bool Accepts(const Messaging::IMessage& message) const { return _accepts(message); }

    void AddMessageHandlerRecord(const MessageHandlerRecordPtr& record);
    void RemoveMessageHandlerRecord(const MessageHandlerRecordPtr& record);
    void RemoveMessageHandler(const void* target, std::string_view method);
    MessageHandlerRecordPtr FindMessageHandlerRecord(const void* target, std::string_view method) const;
    MessageAction FindAction(const void* target, std::string_view method) const;
    // Removes every record whose Context is `context`.
    void RemoveMessageHandlersForContext(const Contexts::Context* context);

private:
    void Replace(MessageHandlerRecordList records);

    const std::type_info& _messageType;
    AcceptsFunction _accepts;
    std::string _parametersHash;
    std::shared_ptr<const MessageHandlerRecordList> _records;
};

} // namespace Quillory::Velloch::Framework::Contexts
