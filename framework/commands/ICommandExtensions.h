#pragma once
// Helpers on a command: tests of the links to its request's callables, their invocation, and the
// progress of multi-step commands. Callables are called only when present.

#include "framework/commands/ICommand.h"

namespace Quillory::Velloch::Framework::Commands {

// Each true only when every link from the command to that callable is present.
bool HasPayload(const ICommand* command);
bool HasResponder(const ICommand* command);
bool HasResultHandler(const ICommand* command);
bool HasFaultHandler(const ICommand* command);
bool HasProgressHandler(const ICommand* command);

// Progress 1 (when a progress callable exists), then the result callable; a failure of either is logged
// as the error "[{0}] InvokeResult() Exception={1}" and goes no further.
void InvokeResult(const ICommand* command, const CommandResponsePtr& response);
// The fault callable, with the same guard and log line.
void InvokeFault(const ICommand* command, const CommandResponsePtr& response);
void InvokeProgress(const ICommand* command, float progress);
// (step + progress - 1) / totalSteps, step counted from 1.
void InvokeProgress(const ICommand* command, int step, int totalSteps, float progress);
// A progress callable for the command's step-th of totalSteps sub-requests, reporting on its own progress.
ProgressCallback GetProgress(const ICommand* command, int step, int totalSteps);
// Destroys the command when it is an engine component.
void Destroy(ICommand* command);

} // namespace Quillory::Velloch::Framework::Commands
