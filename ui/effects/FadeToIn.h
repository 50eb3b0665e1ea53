// Fades its object's canvas group to targetAlpha (a show effect); the group blocks raycasts and is
// interactable, and the object is active, from the start.
#pragma once

#include "ui/effects/EffectIn.h"
#include "ui/effects/FadeTo.h"

namespace Quillory::Sprigo::UI::Effects {

class FadeToIn : public FadeTo<EffectIn> {
public:
    FadeToIn() { targetAlpha = 1; }

protected:
    void AnimationStarting() override;
};

} // namespace Quillory::Sprigo::UI::Effects
