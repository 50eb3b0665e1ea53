// Moves its object from where it stands to TargetPosition (a hide effect): the anchored position of a
// rect transform, else the local (useLocal) or world position.
#pragma once

#include "engine/core/Vector.h"
#include "ui/effects/EffectOut.h"

namespace Quillory::Sprigo::UI::Effects {

class MoveToOut : public EffectOut {
public:
    engine::Vector3 TargetPosition;
    bool useLocal = true;

    void Animate() override;

protected:
    void AnimationUpdated(float progress) override;

private:
    engine::Vector3 start_;
    engine::Vector3 change_;
};

} // namespace Quillory::Sprigo::UI::Effects
