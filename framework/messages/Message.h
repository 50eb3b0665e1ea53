#pragma once
// The types that travel through dispatchers: notifications derive from Message, requests from CommandRequest.
//
// Messages are plain classes held by std::shared_ptr with a static InstanceOf(); a handler of a base type
// (or of an interface a message implements) also hears every derived message, because gateways match by
// the message's runtime type (dynamic_cast), so message classes declare nothing extra.
//
//     class GoHomeMessage : public Message {
//     public:
//         static std::shared_ptr<GoHomeMessage> InstanceOf() { return std::make_shared<GoHomeMessage>(); }
//         std::shared_ptr<GoHomeMessage> SetPage(int page) { Page = page; return SharedFrom(this); }
//         int Page = 0;
//     };

#include <memory>
#include <string>

namespace Quillory::Velloch::Framework::Messaging {

class IMessage : public std::enable_shared_from_this<IMessage> {
public:
    virtual ~IMessage() = default;

    // Text form in log lines: the message's type name.
    virtual std::string ToString() const;

protected:
    // A shared pointer of the concrete type, for fluent setters: return SharedFrom(this);
    template <class Self> std::shared_ptr<Self> SharedFrom(Self* self) {
        return std::shared_ptr<Self>(shared_from_this(), self);
    }
};

// The empty base of notifications.
class Message : public IMessage {};

using MessagePtr = std::shared_ptr<IMessage>;

} // namespace Quillory::Velloch::Framework::Messaging
