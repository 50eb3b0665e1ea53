#pragma once
// Registers an object's [MessageHandler] methods. Classes list them in RegisterHandlers(Gateway&), base
// class first; the message type is the handler's parameter type:
//
//     void RegisterHandlers(Gateway& gateway) override {
//         Controller::RegisterHandlers(gateway);
//         gateway.Handle(&LoadingController::HandleProgress);   // void HandleProgress(const
//         ProgressMessage&) gateway.Handle(&LoadingController::HandleError);      // or
//         (std::shared_ptr<ErrorMessage>) to keep it
//     }
//
// A handler hears every message of its type and of derived types (and of classes implementing it, when the
// type is an interface), whichever context's dispatcher sent it. A handler already registered for the same
// object and method is not registered twice. The same list, walked while an object is deconfigured, removes
// the handlers instead.

#include "framework/contexts/gateway/MessagingUtil.h"
#include "framework/injection/InstanceRef.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Quillory::Velloch::Framework::Contexts {
class Context;
}

namespace Quillory::Velloch {

namespace Detail {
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
} // namespace Detail

class Gateway {
public:
    enum class Mode { Register, Remove };

    Gateway(const Framework::Contexts::Context& context, const InstanceRef& instance, Mode mode)
        : _context(context)
        , _instance(instance)
        , _mode(mode) {}

    template <class Self, class P> void Handle(void (Self::*method)(P)) {
        using Parameter = Detail::HandlerParameter<P>;
        using M = typename Parameter::Message;
        auto& gateway = Framework::Contexts::MessagingUtil::GetMessageGateway<M>();
        std::string key = MethodKey(method);
        if (_mode == Mode::Remove) return gateway.RemoveMessageHandler(_instance.Identity(), key);
        auto* self = dynamic_cast<Self*>(_instance.GetConfigurable());
        if (!self) return;
        auto record = std::make_shared<Framework::Contexts::MessageHandlerRecord>();
        record->Context = &_context;
        record->Target = _instance;
        record->Method = std::move(key);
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

private:
    // The gateway only passes messages that are Ms, so a plain cast does when the language allows it.
    template <class M> static M* Cast(Framework::Messaging::IMessage* message) {
        if constexpr (requires { static_cast<M*>(message); }) {
            return static_cast<M*>(message);
        } else {
            return dynamic_cast<M*>(message);
        }
    }
    template <class Method> static std::string MethodKey(Method method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof(method)) + typeid(Method).name();
    }

    const Framework::Contexts::Context& _context;
    const InstanceRef& _instance;
    Mode _mode;
};

} // namespace Quillory::Velloch
