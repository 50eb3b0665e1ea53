/*
 * Holds running commands in one process-wide map keyed by address. Retain puts the owning pointer
 * in, and End takes it out through Release, which passes it to a posted main-thread task.
 */
#include "framework/commands/SimpleCommand.h"

#include "engine/core/MainThread.h"
#include "framework/injection/Injector.h"
#include "framework/utils/ObjectText.h"

#include <unordered_map>

namespace Quillory::Velloch::Framework::Commands {

namespace {
std::unordered_map<const ICommand*, std::shared_ptr<ICommand>>& Running() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* running = new std::unordered_map<const ICommand*, std::shared_ptr<ICommand>>();
    return *running;
}
} // namespace

void SimpleCommand::End() {
    Release(this);
}

std::string SimpleCommand::ToString() const {
    return TypeName(typeid(*this));
}

void SimpleCommand::Retain(const std::shared_ptr<ICommand>& command) {
    auto* simple = dynamic_cast<SimpleCommand*>(command.get());
    if (!simple) return;
    // Weak, because an owning pointer to itself would keep the command alive forever.
    simple->self_ = command;
    Running().emplace(command.get(), command);
}

void SimpleCommand::Release(const ICommand* command) {
    auto found = Running().find(command);
    // A repeated End finds no entry and does nothing.
    if (found == Running().end()) return;
    std::shared_ptr<ICommand> held = std::move(found->second);
    Running().erase(found);
    // The task body is empty: destroying its capture drops the hold.
    engine::MainThread::Post([held = std::move(held)] {});
}

} // namespace Quillory::Velloch::Framework::Commands
