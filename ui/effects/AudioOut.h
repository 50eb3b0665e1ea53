// Plays AudioClip on its object's audio source when the object hides (after StartDelay); the run ends,
// with its end event, when the sound stops.
#pragma once

#include "ui/effects/EffectOut.h"

#include <memory>

namespace engine {
class AudioClip;
}

namespace Quillory::Sprigo::UI::Effects {

class AudioOut : public EffectOut {
public:
    std::shared_ptr<engine::AudioClip> AudioClip;

protected:
    engine::Routine AnimationThread() override;
};

} // namespace Quillory::Sprigo::UI::Effects
