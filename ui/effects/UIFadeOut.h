// Fades its object's canvas group out: alpha follows 1 minus the eased progress; the object is
// deactivated when the run completes.
#pragma once

#include "engine/core/Ref.h"
#include "ui/effects/EffectOut.h"

namespace engine {
class CanvasGroup;
}

namespace Quillory::Sprigo::UI::Effects {

class UIFadeOut : public EffectOut {
public:
    void SetIsAnimating(bool value) { isAnimating_ = value; }

protected:
    void Awake() override;
    void AnimationUpdated(float progress) override;
    void AnimationComplete() override;

    engine::Ref<engine::CanvasGroup> group_;
};

} // namespace Quillory::Sprigo::UI::Effects
