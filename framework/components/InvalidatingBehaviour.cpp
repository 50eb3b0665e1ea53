#include "framework/components/InvalidatingBehaviour.h"

namespace Quillory::Common::Behaviour {

void InvalidatingBehaviour::Invalidate(bool dirtyProperties, bool dirtySize, bool dirtyLayout) {
    propertiesDirty = propertiesDirty || dirtyProperties;
    sizeDirty = sizeDirty || dirtySize;
    layoutDirty = layoutDirty || dirtyLayout;
    if (!IsValid || !isActiveAndEnabled()) return;
    if (!_validateAction) _validateAction = [this] { RunScheduledValidation(); };
    if (CallLater(_validateAction)) IsValid = false;
}

void InvalidatingBehaviour::InvalidateProperties() {
    if (propertiesDirty || !isActiveAndEnabled()) return;
    propertiesDirty = true;
    Invalidate(true, false, false);
}

void InvalidatingBehaviour::InvalidateSize() {
    if (sizeDirty || !isActiveAndEnabled()) return;
    sizeDirty = true;
    Invalidate(true, false, false);
}

void InvalidatingBehaviour::InvalidateLayout() {
    if (layoutDirty || !isActiveAndEnabled()) return;
    layoutDirty = true;
    Invalidate(true, false, false);
}

void InvalidatingBehaviour::Validate() {
    if (propertiesDirty) CommitProperties();
    if (sizeDirty) Measure();
    if (layoutDirty) UpdateLayout();
    IsValid = true;
}

void InvalidatingBehaviour::RunScheduledValidation() {
    try {
        Validate();
    } catch (...) {
        IsValid = true;
        throw; // the routine ends and the engine logs the failure
    }
}

void InvalidatingBehaviour::OnEnable() {
    StructuredBehaviour::OnEnable();
    Invalidate(true, false, false);
}

void InvalidatingBehaviour::Start() {
    StructuredBehaviour::Start();
    Invalidate(true, false, false);
}

void InvalidatingBehaviour::OnDisable() {
    StructuredBehaviour::OnDisable();
    // The engine ends the component's routines on disable, the pending validation among them.
    IsValid = true;
}

} // namespace Quillory::Common::Behaviour
