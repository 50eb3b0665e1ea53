#include "framework/commands/CommandController.h"

namespace Quillory::Velloch::Framework::Commands {

void CommandController::TriggerCommand(const CommandRequestPtr& commandRequest) {
    Contexts::Context* context = Context.Get();
    if (!commandRequest || !context) return;
    const std::type_info& requestType = typeid(*commandRequest);
    // Entries are shared so that a command mapping more pairs while it runs cannot pull one away.
    Contexts::CommandMapList map = context->GetCommandMap();
    for (const auto& entry : map) {
        if (entry->Matches(requestType))
            context->RunCommand(entry->MakeCommand(), entry->PrototypeType(), commandRequest);
    }
}

} // namespace Quillory::Velloch::Framework::Commands
