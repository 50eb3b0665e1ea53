/*
 * Turns a command's outcome into a response, sends it to the request's responder and then ends the
 * command. Progress reports go out without ending it.
 */
#include "framework/commands/ICommand.h"

#include "framework/commands/ICommandExtensions.h"

namespace Quillory::Velloch::Framework::Commands {

void CommandBase::Result() {
    Result(CommandResponsePtr(CommandResponse::InstanceOf()));
}

void CommandBase::Result(const CommandResponsePtr& response) {
    InvokeResult(this, response);
    // Comes last, so the answer is sent before the command is ended.
    End();
}

void CommandBase::Failure() {
    FailureWith(std::any());
}

void CommandBase::InvokeProgress(float progress) const {
    // The qualifier is needed because this member's name hides the free function.
    Commands::InvokeProgress(this, progress);
}

void CommandBase::InvokeProgress(int step, int totalSteps, float progress) const {
    Commands::InvokeProgress(this, step, totalSteps, progress);
}

ProgressCallback CommandBase::GetProgress(int step, int totalSteps) const {
    return Commands::GetProgress(this, step, totalSteps);
}

void CommandBase::FailureWith(std::any reason) {
    InvokeFault(this, CommandResponse::InstanceOf(false, std::move(reason)));
    End();
}

} // namespace Quillory::Velloch::Framework::Commands
