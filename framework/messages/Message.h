#pragma once
// The types that travel through dispatchers: notifications derive from Message, requests from CommandRequest.
//
// Messages are plain classes held by std::shared_ptr, made by a static InstanceOf(); a handler of a base
// type (or of an interface a message implements) also hears every derived message, because gateways match
// by the message's runtime type (dynamic_cast), so message classes declare nothing extra. A concrete
// message derives from MessageOf<itself> (a request from Commands::RequestOf<itself>), which gives it
// InstanceOf() and the one-line body of its fluent setters:
//
//     class GoHomeMessage : public MessageOf<GoHomeMessage> {
//     public:
//         auto SetPage(int value) { return Set(Page, value); }
//         int Page = 0;
//     };
//     SendUsing(GoHomeMessage::InstanceOf()->SetPage(2), Dispatcher);

#include <memory>
#include <string>
#include <utility>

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

// The base of a concrete message Self (or of a message derived from another, through Base).
template <class Self, class Base = Message> class MessageOf : public Base {
public:
    static std::shared_ptr<Self> InstanceOf() { return std::make_shared<Self>(); }

protected:
    // The body of a fluent setter: stores the value and answers the message, for chaining.
    template <class T, class U> std::shared_ptr<Self> Set(T& field, U&& value) {
        field = std::forward<U>(value);
        return this->SharedFrom(static_cast<Self*>(this));
    }
};

using MessagePtr = std::shared_ptr<IMessage>;

} // namespace Quillory::Velloch::Framework::Messaging
