// Fades its object's canvas group to targetAlpha (a hide effect), then deactivates the object.
#pragma once

#include "ui/effects/EffectOut.h"
#include "ui/effects/FadeTo.h"

namespace Quillory::Sprigo::UI::Effects {

class FadeToOut : public FadeTo<EffectOut> {
protected:
    void AnimationComplete() override;
};

} // namespace Quillory::Sprigo::UI::Effects
