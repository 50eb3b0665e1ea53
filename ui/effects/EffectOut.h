// A hide effect: a UI component plays every EffectOut on its object when it hides, and deactivates the
// object when the last one ends.
#pragma once

#include "ui/effects/AbstractEffect.h"

namespace Quillory::Sprigo::UI::Effects {

class EffectOut : public AbstractEffect {};

} // namespace Quillory::Sprigo::UI::Effects
