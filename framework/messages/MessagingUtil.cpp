/*
 * Keeps one gateway per registered message type and caches, for each runtime type looked up, the
 * gateways that accept it. SendMessageToGateways gets that cached list from Matching, takes the
 * record list of each gateway, then calls the handlers one by one through Deliver and removes
 * records whose object is gone. Gateways and caches live in a single Registry that is reached
 * without a lock.
 */
#include "framework/messages/MessagingUtil.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "framework/utils/ObjectText.h"

#include <boost/container/small_vector.hpp>
#include <deque>
#include <typeindex>
#include <unordered_map>

namespace Quillory::Velloch::Framework::Contexts {

namespace {

// Gateways matching one runtime message type; extended when gateways were created since the last look.
struct MatchingGateways {
    // How many gateways, counted from the front of the deque, were already tested. It can serve as
    // a resume point because gateways are only appended.
    std::size_t Scanned = 0;
    std::vector<MessageGateway*> Gateways;
};

struct Registry {
    // Both maps below lead to raw pointers into this deque, so a container that moves its elements
    // when it grows would leave them dangling.
    std::deque<MessageGateway> Gateways; // stable addresses, creation order
    std::unordered_map<std::type_index, MessageGateway*> ByType;
    std::unordered_map<std::type_index, MatchingGateways> ByMessageType;
};

Registry& GetRegistry() {
    static Registry* registry = new Registry(); // outlives every static that might still unregister
    return *registry;
}

// The outcome of Accepts is kept per runtime type, so a gateway is tested once for each type. With
// 5 gateways and Scanned at 3, only indexes 3 and 4 are tested. The returned list can grow on a
// later call for the same type.
const std::vector<MessageGateway*>& Matching(const Messaging::IMessage& message) {
    Registry& registry = GetRegistry();
    MatchingGateways& matching = registry.ByMessageType[std::type_index(typeid(message))];
    for (; matching.Scanned < registry.Gateways.size(); ++matching.Scanned) {
        MessageGateway& gateway = registry.Gateways[matching.Scanned];
        if (gateway.Accepts(message)) matching.Gateways.push_back(&gateway);
    }
    return matching.Gateways;
}

// False when the record's object is gone.
bool Deliver(const MessageHandlerRecord& record, const Messaging::MessagePtr& message) {
    auto held = record.Target.Hold();
    if (!held) return false;
    // A throwing handler still counts as delivered: the result is true, so its record stays
    // registered.
    try {
        record.Action(message);
    } catch (...) {
        engine::Log::Info("Exception Sending Message {0} to {1} - exception {2}", message->ToString(),
                          record.Target.Text(), FailureText(std::current_exception()));
    }
    return true;
}

} // namespace

MessageGateway& MessagingUtil::GetMessageGateway(const std::type_info& messageType,
                                                 MessageGateway::AcceptsFunction accepts) {
    Registry& registry = GetRegistry();
    auto found = registry.ByType.find(std::type_index(messageType));
    // For a known type the stored gateway is returned and the accepts argument is ignored.
    if (found != registry.ByType.end()) return *found->second;
    MessageGateway& gateway = registry.Gateways.emplace_back(messageType, accepts);
    registry.ByType.emplace(std::type_index(messageType), &gateway);
    return gateway;
}

void MessagingUtil::ConfigureMessageHandler(MessageGateway& gateway, const MessageHandlerRecordPtr& record) {
    if (gateway.FindMessageHandlerRecord(record->Target.Identity(), record->Method)) return;
    gateway.AddMessageHandlerRecord(record);
}

void MessagingUtil::RemoveMessageHandlersForContext(const Contexts::Context* context) {
    for (MessageGateway& gateway : GetRegistry().Gateways)
        gateway.RemoveMessageHandlersForContext(context);
}

std::vector<MessageGateway*> MessagingUtil::GetExistingMessageGateways(const Messaging::IMessage& message) {
    return Matching(message);
}

void MessagingUtil::SendMessageToGateways(const Messaging::MessagePtr& message) {
    // The gateway registry and its per-type cache are main-thread state: other threads use MessageQueue.
    engine::MainThread::Assert("Sending a message to the gateways");
    if (!message) return;
    struct Taken {
        MessageGateway* Gateway;
        std::shared_ptr<const MessageHandlerRecordList> Records;
    };
    // All lists are collected before the first handler runs, since a handler may send a message of
    // the same type and extend the vector that Matching returned. The shared pointers keep the
    // lists alive until delivery ends.
    boost::container::small_vector<Taken, 8> taken;
    for (MessageGateway* gateway : Matching(*message))
        taken.push_back({gateway, gateway->MessageHandlerRecords()});
    for (const Taken& list : taken) {
        for (const auto& record : *list.Records) {
            // Removed is read just before each call because an earlier handler in this send may
            // have set it.
            if (!record->Removed && !Deliver(*record, message))
                list.Gateway->RemoveMessageHandlerRecord(record);
        }
    }
}

} // namespace Quillory::Velloch::Framework::Contexts
