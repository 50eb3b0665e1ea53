// Moves its object from where it stands (plus an offset) to TargetPosition (a show effect): the anchored
// position of a rect transform, else the local (useLocal) or world position without the offset. Its
// creation switches every effect to a 1/30 s tick.
#pragma once

#include "engine/core/Vector.h"
#include "ui/effects/EffectIn.h"

namespace Quillory::Sprigo::UI::Effects {

class MoveToIn : public EffectIn {
public:
    static constexpr double ANIMATION_FRAME_RATEOFMOVEIN = 1.0 / 30;

    engine::Vector3 TargetPosition;
    engine::Vector3 offset;
    bool useLocal = true;

    void SetIsAnimating(bool value) { isAnimating_ = value; }
    void Animate() override;

protected:
    void Awake() override;
    void AnimationUpdated(float progress) override;

private:
    engine::Vector3 start_;
    engine::Vector3 change_;
};

} // namespace Quillory::Sprigo::UI::Effects
