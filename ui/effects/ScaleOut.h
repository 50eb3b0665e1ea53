// Scales its object from StartScale to EndScale over the run (a hide effect).
#pragma once

#include "engine/core/Vector.h"
#include "ui/effects/EffectOut.h"

namespace Quillory::Sprigo::UI::Effects {

class ScaleOut : public EffectOut {
public:
    engine::Vector3 StartScale{1, 1, 1};
    engine::Vector3 EndScale{0, 0, 0};

protected:
    void AnimationUpdated(float progress) override;
};

} // namespace Quillory::Sprigo::UI::Effects
