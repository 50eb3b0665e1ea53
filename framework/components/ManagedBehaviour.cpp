/*
 * Connects the component's creation and destruction to the framework context.
 */
#include "framework/components/ManagedBehaviour.h"

#include "framework/Velloch.h"

namespace Quillory::Common::Behaviour {

void ManagedBehaviour::Begin() {
    InitVars();
    // Follows InitVars, so handlers find the variables set up.
    AddListeners();
}

void ManagedBehaviour::End() {
    RemoveListeners();
}

void ManagedBehaviour::Awake() {
    InvalidatingBehaviour::Awake();
    // Comes after the base Awake because Begin may already run inside this call.
    Velloch::Register(this, &gameObject());
}

void ManagedBehaviour::OnDestroy() {
    InvalidatingBehaviour::OnDestroy();
    Velloch::Unregister(this, &gameObject());
}

} // namespace Quillory::Common::Behaviour
