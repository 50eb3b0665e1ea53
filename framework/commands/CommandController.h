#pragma once
// Runs the commands of one context: every command mapped to a request's exact runtime type, in mapping
// order, each made, configured and executed synchronously. No base-type match, no parent context; an
// unmapped request runs nothing and logs nothing. Every context maps its own.

#include "framework/commands/CommandRequest.h"
#include "framework/contexts/Context.h"
#include "framework/mvc/Controller.h"

namespace Quillory::Velloch::Framework::Commands {

class CommandController : public Controller {
public:
    virtual void TriggerCommand(const CommandRequestPtr& commandRequest);

    // Runs one command type directly.
    template <class CommandType> void SpawnCommand(const CommandRequestPtr& trigger) {
        if (Contexts::Context* context = Context.Get()) context->RunCommand<CommandType>(trigger);
    }
};

} // namespace Quillory::Velloch::Framework::Commands
