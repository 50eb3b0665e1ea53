// Plays AudioClip on its object's audio source when the object shows (after StartDelay); the run ends,
// with its end event, when the sound stops. Duration and Easing play no part.
#pragma once

#include "ui/effects/EffectIn.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace Quillory::Sprigo::UI::Effects {

class AudioIn : public EffectIn {
public:
    std::shared_ptr<engine::AudioClip> AudioClip;

protected:
    engine::Routine AnimationThread() override;
};

} // namespace Quillory::Sprigo::UI::Effects
