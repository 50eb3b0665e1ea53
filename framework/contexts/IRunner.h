#pragma once
// Runs frame-stepped routines on a context's component. Every context maps itself as the IRunner;
// inject it as  engine::Ref<IRunner> Runner;  (the context is an engine component).

#include "engine/core/Routine.h"

namespace Quillory::Velloch::Framework::Contexts {

class IRunner {
public:
    virtual ~IRunner() = default;

    // Starts the routine on the runner's component; a routine that cannot start is logged.
    virtual engine::RoutineHandle RunThread(engine::Routine routine) = 0;
    // Stops the routine that RunThread started (the handle it returned).
    virtual void StopThread(const engine::RoutineHandle& routine) = 0;
};

} // namespace Quillory::Velloch::Framework::Contexts
