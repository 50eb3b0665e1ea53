#include "framework/components/InvalidatingBehaviour.h"

namespace Quillory::Common::Behaviour {

void InvalidatingBehaviour::Invalidate(bool dirtyProperties, bool dirtySize, bool dirtyLayout) {
    propertiesDirty = propertiesDirty || dirtyProperties;
    sizeDirty = sizeDirty || dirtySize;
    layoutDirty = layoutDirty || dirtyLayout;
    if (pending_ != 0 || destroyed() || !isActiveAndEnabled()) return;
    if (!_validateAction) _validateAction = [this](std::uint64_t ticket) { RunScheduledValidation(ticket); };
    pending_ = engine::CommitQueue::Schedule(*this, _validateAction);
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

void InvalidatingBehaviour::RunScheduledValidation(std::uint64_t ticket) {
    if (ticket != pending_) return; // dropped when the component was disabled
    // Still pending while the steps run, so invalidations they make only add flags; valid afterwards
    // even when a step throws (the commit queue logs it).
    struct ValidAfterwards {
        std::uint64_t& pending;
        ~ValidAfterwards() { pending = 0; }
    } validAfterwards{pending_};
    Validate();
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
    pending_ = 0; // drops the pending validation, keeping the flags
    StructuredBehaviour::OnDisable();
}

} // namespace Quillory::Common::Behaviour
