/*
 * Keeps the handler records of one message type in a list that is never edited in place: each
 * change builds a new list and Replace swaps it in. A delivery may still hold an older list, so
 * removal also flags the record, which both lists share.
 */
#include "framework/messages/MessageGateway.h"

#include "framework/utils/ObjectText.h"

#include <algorithm>

namespace Quillory::Velloch::Framework::Contexts {

MessageGateway::MessageGateway(const std::type_info& messageType, AcceptsFunction accepts)
    : _messageType(messageType)
    , _accepts(accepts)
    , _parametersHash(ShortTypeName(messageType))
    , _records(std::make_shared<const MessageHandlerRecordList>()) {}

void MessageGateway::AddMessageHandlerRecord(const MessageHandlerRecordPtr& record) {
    // Compares record pointers, not target and method, so two separate records for the same
    // handler would both be added.
    if (!record || std::find(_records->begin(), _records->end(), record) != _records->end()) return;
    MessageHandlerRecordList records = *_records;
    records.push_back(record);
    Replace(std::move(records));
}

void MessageGateway::RemoveMessageHandlerRecord(const MessageHandlerRecordPtr& record) {
    auto found = std::find(_records->begin(), _records->end(), record);
    // A null record also ends here, since none is ever stored, so the next line can dereference
    // it.
    if (found == _records->end()) return;
    record->Removed = true;
    MessageHandlerRecordList records = *_records;
    // The iterator belongs to the current list, so its offset is applied to the copy: the third
    // record gives offset 2.
    records.erase(records.begin() + (found - _records->begin()));
    Replace(std::move(records));
}

void MessageGateway::RemoveMessageHandler(const void* target, std::string_view method) {
    if (auto record = FindMessageHandlerRecord(target, method)) RemoveMessageHandlerRecord(record);
}

MessageHandlerRecordPtr MessageGateway::FindMessageHandlerRecord(const void* target,
                                                                 std::string_view method) const {
    for (const auto& record : *_records) {
        if (record->Target.Identity() == target && record->Method == method) return record;
    }
    return nullptr;
}

MessageAction MessageGateway::FindAction(const void* target, std::string_view method) const {
    auto record = FindMessageHandlerRecord(target, method);
    // An empty action means no such handler; calling it would throw, so test it first.
    return record ? record->Action : MessageAction{};
}

void MessageGateway::RemoveMessageHandlersForContext(const Contexts::Context* context) {
    bool any = false;
    MessageHandlerRecordList kept;
    kept.reserve(_records->size());
    for (const auto& record : *_records) {
        if (record->Context == context) {
            record->Removed = true;
            any = true;
        } else {
            kept.push_back(record);
        }
    }
    // Without a match the current list stays and the copy is discarded.
    if (any) Replace(std::move(kept));
}

void MessageGateway::Replace(MessageHandlerRecordList records) {
    _records = std::make_shared<const MessageHandlerRecordList>(std::move(records));
}

} // namespace Quillory::Velloch::Framework::Contexts
