// Moves its object's local (useLocal) or world position from StartPosition to EndPosition (a hide
// effect). Its creation switches every effect to a 1/30 s tick.
#pragma once

#include "engine/core/Vector.h"
#include "ui/effects/EffectOut.h"

namespace Quillory::Sprigo::UI::Effects {

class MoveOut : public EffectOut {
public:
    static constexpr double MOVEANIMATION_FRAME_RATE = 1.0 / 30;

    engine::Vector3 StartPosition;
    engine::Vector3 EndPosition;
    bool useLocal = true;

protected:
    void Awake() override;
    void AnimationUpdated(float progress) override;
};

} // namespace Quillory::Sprigo::UI::Effects
