// Moves its object by Movement from where it stands when the run starts (a hide effect).
#pragma once

#include "ui/effects/EffectOut.h"
#include "ui/effects/MoveRelative.h"

namespace Quillory::Sprigo::UI::Effects {

class MoveRelativeOut : public MoveRelative<EffectOut> {};

} // namespace Quillory::Sprigo::UI::Effects
