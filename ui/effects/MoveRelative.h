// Moves its object by Movement from where it stands when the run starts: the show and the hide forms
// (MoveRelativeIn, MoveRelativeOut) share it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "ui/effects/EffectPosition.h"
#include "ui/effects/Interpolation.h"

namespace Quillory::Sprigo::UI::Effects {

template <class Base> class MoveRelative : public Base {
public:
    engine::Vector3 Movement;
    bool useLocal = true;

    void Animate() override {
        start_ = PositionOf(this->gameObject(), useLocal);
        Base::Animate();
    }

protected:
    void AnimationUpdated(float progress) override {
        SetPositionOf(this->gameObject(), useLocal, Interpolate(start_, Sum(start_, Movement), progress));
    }

private:
    engine::Vector3 start_;
};

} // namespace Quillory::Sprigo::UI::Effects
