#pragma once
// Registers an object's message handlers, or removes them while the object is deconfigured. Classes list
// their handlers in their VELLOCH_CONFIGURE declaration (attributes/Declare.h); the message type is the
// handler's parameter type:
//
//     void HandleProgress(const ProgressMessage& message);             // or
//     void HandleError(const std::shared_ptr<ErrorMessage>& message);   // to keep the message
//
// A handler hears every message of its type and of derived types (and of classes implementing it, when the
// type is an interface), whichever context's dispatcher sent it. A record is the object and the method's
// name: a handler listed by a class and again by a subclass that overrides it is registered once.

#include "framework/injection/InstanceRef.h"
#include "framework/messages/MessagingUtil.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch {

namespace detail {
template <class P> struct HandlerParameter {
    using Message = std::remove_cvref_t<P>;
    static constexpr bool Shared = false;
};
template <class M> struct HandlerParameter<std::shared_ptr<M>> {
    using Message = std::remove_const_t<M>;
    static constexpr bool Shared = true;
};
template <class M>
struct HandlerParameter<const std::shared_ptr<M>&> : HandlerParameter<std::shared_ptr<M>> {};
} // namespace detail

class Gateway {
public:
    enum class Mode { Register, Remove };

    Gateway(const Framework::Contexts::Context& context, const InstanceRef& instance, Mode mode)
        : context_(context)
        , instance_(instance)
        , mode_(mode) {}

    template <class Self, class P> void Handle(std::string_view name, void (Self::*method)(P)) {
        using Parameter = detail::HandlerParameter<P>;
        using M = typename Parameter::Message;
        auto& gateway = Framework::Contexts::MessagingUtil::GetMessageGateway<M>();
        if (mode_ == Mode::Remove) return gateway.RemoveMessageHandler(instance_.Identity(), name);
        auto* self = dynamic_cast<Self*>(instance_.GetConfigurable());
        if (!self) return;
        auto record = std::make_shared<Framework::Contexts::MessageHandlerRecord>();
        record->Context = &context_;
        record->Target = instance_;
        record->Method = std::string(name);
        record->Action = [self, method](const Framework::Messaging::MessagePtr& message) {
            M* typed = Cast<M>(message.get());
            if constexpr (Parameter::Shared) {
                (self->*method)(std::shared_ptr<M>(message, typed));
            } else {
                (self->*method)(*typed);
            }
        };
        Framework::Contexts::MessagingUtil::ConfigureMessageHandler(gateway, record);
    }

    // Members are the Injector's business.
    template <class T> void Field(std::string_view, T&) {}
    template <class T> void OptionalField(std::string_view, T&) {}

    // Set by the root of every RegisterHandlers chain: false afterwards means an override skipped its base.
    void ReachRoot() { reachedRoot_ = true; }
    bool ReachedRoot() const { return reachedRoot_; }

private:
    // The gateway only passes messages that are Ms, so a plain cast does when the language allows it.
    template <class M> static M* Cast(Framework::Messaging::IMessage* message) {
        if constexpr (requires { static_cast<M*>(message); }) {
            return static_cast<M*>(message);
        } else {
            return dynamic_cast<M*>(message);
        }
    }

    const Framework::Contexts::Context& context_;
    const InstanceRef& instance_;
    Mode mode_;
    bool reachedRoot_ = false;
};

} // namespace Quillory::Velloch
