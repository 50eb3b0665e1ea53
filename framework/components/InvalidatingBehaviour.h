// A structured component that batches its redrawing: it may be invalidated any number of times in a
// frame and is validated once, in the frame's commit phase (before the canvases lay out and draw, see
// engine/core/CommitQueue.h), in three ordered steps: CommitProperties (when the properties are dirty),
// Measure (size), UpdateLayout (layout). An invalidation made after the commit phase (in rendering, at
// the end of the frame) is validated in the next frame's. Flags accumulate in every state; a validation
// is scheduled only while none is pending and the component is active and enabled, so at most one is
// pending. Enabling and starting the component invalidate its properties. A pending validation is
// dropped, with the flags kept, when the component is disabled, deactivated or destroyed first, and a
// failing step is logged by the engine; either way the next invalidation schedules anew. Main thread
// only.
#pragma once

#include "engine/core/CommitQueue.h"
#include "framework/components/IInvalidating.h"
#include "framework/components/StructuredBehaviour.h"

#include <cstdint>

namespace Quillory::Common::Behaviour {

class InvalidatingBehaviour : public StructuredBehaviour, public virtual Interface::IInvalidating {
public:
    void Invalidate() final { Invalidate(true, false, false); }
    void Invalidate(bool dirtyProperties) { Invalidate(dirtyProperties, false, false); }
    void Invalidate(bool dirtyProperties, bool dirtySize, bool dirtyLayout);

    // Each sets its flag and invalidates the properties, only when the flag is clear and the
    // component is active and enabled.
    virtual void InvalidateProperties();
    virtual void InvalidateSize();
    virtual void InvalidateLayout();

    // The three steps at once, for the flags set when each is reached; then valid.
    virtual void Validate();
    // No validation is pending.
    bool IsValid() const { return pending_ == 0; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The base steps only clear their own flag; overrides do their work and call the base.
    virtual void CommitProperties() { propertiesDirty = false; }
    virtual void Measure() { sizeDirty = false; }
    virtual void UpdateLayout() { layoutDirty = false; }
    // Called by editors after a field was edited; never at run time.
    virtual void OnValidate() {}

private:
    void RunScheduledValidation(std::uint64_t ticket);

    std::uint64_t pending_ = 0; // the ticket of the pending validation, 0 when valid
    bool propertiesDirty = false;
    bool sizeDirty = false;
    bool layoutDirty = false;
    engine::CommitQueue::Action _validateAction;
};

} // namespace Quillory::Common::Behaviour
