#pragma once
// A command that is a plain object, made per request with its default constructor. The framework keeps it
// alive from RunCommand until it reports (End), and every Callback it handed out keeps it alive for as long
// as that callback can be called; the framework's own hold is released in a later frame, never while the
// command's code runs.
//
//     class SelectInitialLocaleCommand : public SimpleCommand {
//     public:
//         void Execute() override { ...; Result(); }
//     };

#include "framework/attributes/Declare.h"
#include "framework/commands/ICommand.h"
#include "framework/messages/MessageDispatcher.h"

#include <memory>

namespace Quillory::Velloch::Framework::Commands {

class SimpleCommand : public CommandBase, public virtual Attributes::Configurable {
    // The Dispatcher of the context running the command.
    VELLOCH_CONFIGURE(Attributes::Configurable, VELLOCH_INJECT(Dispatcher))

public:
    void Execute() override = 0;
    // Releases the keep-alive (at the next frame's completions).
    void End() override;
    std::string ToString() const override;

    // Held by the framework until End; only SimpleCommands are held.
    static void Retain(const std::shared_ptr<ICommand>& command);
    static void Release(const ICommand* command);

    Messaging::MessageDispatcher Dispatcher;

protected:
    CommandLife Life() const override { return {self_.lock(), {}}; }

private:
    std::weak_ptr<const ICommand> self_; // set by Retain
};

} // namespace Quillory::Velloch::Framework::Commands
