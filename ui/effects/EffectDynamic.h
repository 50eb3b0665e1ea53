// A stand-alone tween of its object's local position, rotation (Euler degrees) and scale from the
// start values to the end values, in real time, linear, after StartDelay; Play starts it and
// OnEffectEnd tells its end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"

namespace Quillory::Sprigo::UI::Effects {

class EffectDynamic : public engine::Component {
public:
    engine::Event<> OnEffectEnd;
    engine::Vector3 StartPosition, StartRotation, StartScale{1, 1, 1};
    engine::Vector3 EndPosition, EndRotation, EndScale{1, 1, 1};
    float StartDelay = 0;
    float Duration = 0.25f;

    void Play();

private:
    engine::Routine Run();
    void Apply(float t);

    engine::RoutineHandle running_;
};

} // namespace Quillory::Sprigo::UI::Effects
