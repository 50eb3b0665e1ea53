/*
 * Ties listener set-up and tear-down to enabling and destruction, and defers an action to the end
 * of the frame through a coroutine.
 */
#include "framework/components/StructuredBehaviour.h"

namespace Quillory::Common::Behaviour {

const engine::EndOfFrame StructuredBehaviour::EndOfFrame{};

namespace {

// The action is taken by value so that the coroutine frame owns it across the wait.
engine::Routine AtEndOfFrame(std::function<void()> action) {
    co_await StructuredBehaviour::EndOfFrame;
    action();
}

} // namespace

void StructuredBehaviour::OnEnable() {
    InitVars();
    AddListeners();
}

void StructuredBehaviour::OnDestroy() {
    CancelInvoke();
    RemoveListeners();
}

engine::RoutineHandle StructuredBehaviour::CallLater(std::function<void()> action) {
    if (destroyed() || !isActiveAndEnabled()) return {};
    return StartRoutine(AtEndOfFrame(std::move(action)));
}

} // namespace Quillory::Common::Behaviour
