// Moves its object from StartPosition to EndPosition (a show effect): the anchored position of a rect
// transform, else the local (useLocal) or world position.
#pragma once

#include "engine/core/Vector.h"
#include "ui/effects/EffectIn.h"

namespace Quillory::Sprigo::UI::Effects {

class MoveIn : public EffectIn {
public:
    engine::Vector3 StartPosition;
    engine::Vector3 EndPosition;
    bool useLocal = true;

protected:
    void AnimationUpdated(float progress) override;
};

} // namespace Quillory::Sprigo::UI::Effects
