// Moves its object by Movement from where it stands when the run starts (a show effect).
#pragma once

#include "ui/effects/EffectIn.h"
#include "ui/effects/MoveRelative.h"

namespace Quillory::Sprigo::UI::Effects {

class MoveRelativeIn : public MoveRelative<EffectIn> {};

} // namespace Quillory::Sprigo::UI::Effects
