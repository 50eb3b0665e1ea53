#pragma once
// Generic::Command<T>: a SimpleCommand for requests of type T. Execute(request) receives the payload as a
// T; a payload of another type fails the command with the reason "Request {0} not of type {1}".
//
//     class LaunchSessionCommand : public Generic::Command<LaunchSessionCommandRequest> {
//     public:
//         void Execute(const std::shared_ptr<LaunchSessionCommandRequest>& request) override { ... }
//     };

#include "engine/core/Format.h"
#include "framework/commands/SimpleCommand.h"
#include "framework/utils/ObjectText.h"

#include <array>
#include <memory>

namespace Quillory::Velloch::Framework::Commands::Generic {

template <class T> class Command : public SimpleCommand {
public:
    Attributes::ClassAttributes GetClassAttributes() const override { return Marks; }

    // The payload as a T, nullptr when it is not one.
    std::shared_ptr<T> Request() const { return std::dynamic_pointer_cast<T>(Payload()); }

    void Execute() override {
        if (std::shared_ptr<T> request = Request()) return Execute(request);
        std::string payloadType = Payload() ? TypeName(typeid(*Payload())) : std::string();
        Failure(engine::Format("Request {0} not of type {1}", payloadType, TypeName(typeid(T))));
    }
    virtual void Execute(const std::shared_ptr<T>& request) = 0;

private:
    static constexpr std::array<Attributes::Configure, 2> Marks{Attributes::ConfigureProperties,
                                                                Attributes::ConfigureAll};
};

} // namespace Quillory::Velloch::Framework::Commands::Generic
