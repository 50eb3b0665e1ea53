// A fade out that keeps its object active and ends with its canvas group's raycast blocking and
// interactivity as set, then fires its end event (a UI component hiding with it then finishes the hide).
#pragma once

#include "ui/effects/UIFadeOut.h"

namespace Quillory::Sprigo::UI::Effects {

class UIExtendedFadeOut : public UIFadeOut {
public:
    bool blockRayCast = false;
    bool interactable = false;

protected:
    void AnimationComplete() override;
};

} // namespace Quillory::Sprigo::UI::Effects
