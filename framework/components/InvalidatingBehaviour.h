// A structured component that batches its redrawing: it may be invalidated any number of times in a
// frame and is validated once, at the end of that frame, in three ordered steps: CommitProperties
// (when the properties are dirty), Measure (size), UpdateLayout (layout). Flags accumulate in every
// state; a validation is scheduled only while none is pending and the component is active and enabled,
// so at most one is pending. Enabling and starting the component invalidate its properties. The pending
// validation is known by its routine: once that routine can no longer run (the component disabled,
// deactivated or destroyed, its routines stopped) it is dropped with the flags kept, and a failing step
// is logged by the engine; either way the next invalidation schedules anew. Main thread only.
#pragma once

#include "framework/components/IInvalidating.h"
#include "framework/components/StructuredBehaviour.h"

#include <functional>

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
    void RunScheduledValidation();

    engine::RoutineHandle validation_; // the pending validation
    bool propertiesDirty = false;
    bool sizeDirty = false;
    bool layoutDirty = false;
    std::function<void()> _validateAction;
};

} // namespace Quillory::Common::Behaviour
