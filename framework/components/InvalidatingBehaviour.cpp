#include "framework/components/InvalidatingBehaviour.h"

namespace Quillory::Common::Behaviour {

void InvalidatingBehaviour::Invalidate(bool dirtyProperties, bool dirtySize, bool dirtyLayout) {
    propertiesDirty = propertiesDirty || dirtyProperties;
    sizeDirty = sizeDirty || dirtySize;
    layoutDirty = layoutDirty || dirtyLayout;
    if (validation_.IsRunning() || !isActiveAndEnabled()) return;
    if (!_validateAction) _validateAction = [this] { RunScheduledValidation(); };
    validation_ = CallLater(_validateAction);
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
}

void InvalidatingBehaviour::RunScheduledValidation() {
    Validate(); // a failure ends the routine, which the engine logs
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
    StructuredBehaviour::OnDisable(); // the engine ends the pending validation's routine
}

} // namespace Quillory::Common::Behaviour
