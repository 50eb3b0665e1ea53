// A MoveIn that makes its object's canvas group opaque when the move starts (after the delay).
#pragma once

#include "ui/effects/MoveIn.h"

namespace Quillory::Sprigo::UI::Effects {

class AlphaMoveIn : public MoveIn {
protected:
    void AnimationStarted() override;
};

} // namespace Quillory::Sprigo::UI::Effects
