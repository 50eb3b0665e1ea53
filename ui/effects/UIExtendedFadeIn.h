// A fade in that leaves its canvas group's raycast blocking and interactivity as set, not on.
#pragma once

#include "ui/effects/UIFadeIn.h"

namespace Quillory::Sprigo::UI::Effects {

class UIExtendedFadeIn : public UIFadeIn {
public:
    bool blockRayCast = true;
    bool interactable = true;

protected:
    void AnimationStarting() override;
};

} // namespace Quillory::Sprigo::UI::Effects
