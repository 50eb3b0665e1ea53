#pragma once
// One registered handler: the context that configured its object, the object, and the callable bound to
// (object, method). The record does not keep its object alive; once the object is gone it is skipped.

#include "framework/injection/InstanceRef.h"
#include "framework/messages/Message.h"

#include <functional>
#include <memory>
#include <string>

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch::Framework::Contexts {

using MessageAction = std::function<void(const Messaging::MessagePtr&)>;

struct MessageHandlerRecord {
    const Contexts::Context* Context = nullptr; // identity only, never dereferenced
    MessageAction Action;                       // call only while Target is held
    InstanceRef Target;                         // the handler's object
    std::string Method;                         // identity of the handler method
    bool Removed = false;                       // set on removal so that a running delivery skips it
};

using MessageHandlerRecordPtr = std::shared_ptr<MessageHandlerRecord>;

} // namespace Quillory::Velloch::Framework::Contexts
