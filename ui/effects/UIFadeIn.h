// Fades its object's canvas group in: alpha follows the eased progress from 0 to 1; when the run starts
// the group blocks raycasts, is interactable and the object is active.
#pragma once

#include "engine/core/Ref.h"
#include "ui/effects/EffectIn.h"

namespace engine {
class CanvasGroup;
}

namespace Quillory::Sprigo::UI::Effects {

class UIFadeIn : public EffectIn {
public:
    void SetIsAnimating(bool value) { isAnimating_ = value; }

protected:
    void Awake() override;
    void AnimationStarting() override;
    void AnimationUpdated(float progress) override;

    engine::Ref<engine::CanvasGroup> group_;
};

} // namespace Quillory::Sprigo::UI::Effects
