// Slides a car image out (its MoveOut) or back in (its MoveIn) when AnimateOut changes.
#pragma once

#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"

namespace Quillory::Sprigo::UI::Effects {
class MoveIn;
class MoveOut;
} // namespace Quillory::Sprigo::UI::Effects

namespace Quillory::Sprigo::UI::Effects::ArrowEffects {

class AnimateCar : public Common::Behaviour::StructuredBehaviour {
public:
    bool AnimateOut() const { return animateOut_; }
    void SetAnimateOut(bool value);

protected:
    void CollectComponents() override;

private:
    engine::Ref<MoveIn> moveIn_;
    engine::Ref<MoveOut> moveOut_;
    bool animateOut_ = false;
};

} // namespace Quillory::Sprigo::UI::Effects::ArrowEffects
