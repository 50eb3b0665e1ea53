// Scales its object from StartScale to EndScale over the run (a show effect).
#pragma once

#include "engine/core/Vector.h"
#include "ui/effects/EffectIn.h"

namespace Quillory::Sprigo::UI::Effects {

class ScaleIn : public EffectIn {
public:
    engine::Vector3 StartScale{0, 0, 0};
    engine::Vector3 EndScale{1, 1, 1};

protected:
    void AnimationUpdated(float progress) override;
};

} // namespace Quillory::Sprigo::UI::Effects
