#pragma once
// A command that is a plain object, made per request with its default constructor. The framework keeps it
// alive from RunCommand until it reports (End), so callbacks it hands out may use `this` until then; it is
// released in a later frame, never while its own code runs.
//
//     class SelectInitialLocaleCommand : public SimpleCommand {
//     public:
//         void Execute() override { ...; Result(); }
//     };

#include "framework/attributes/Configurable.h"
#include "framework/commands/ICommand.h"
#include "framework/messages/MessageDispatcher.h"

#include <memory>

namespace Quillory::Velloch::Framework::Commands {

class SimpleCommand : public CommandBase, public virtual Attributes::Configurable {
public:
    Attributes::ClassAttributes GetClassAttributes() const override { return Attributes::ConfigureAllClass; }
    // The Dispatcher (of the context running the command); subclasses add their members after it.
    void Inject(Injector& injector) override;

    void Execute() override = 0;
    // Releases the keep-alive (at the next frame's completions).
    void End() override;
    std::string ToString() const override;

    // Held by the framework until End; only SimpleCommands are held.
    static void Retain(const std::shared_ptr<ICommand>& command);
    static void Release(const ICommand* command);

    Messaging::MessageDispatcher Dispatcher;
};

} // namespace Quillory::Velloch::Framework::Commands
