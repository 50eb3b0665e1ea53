/*
 * Holds the sound run shared by both audio effects, which replaces the timed progress loop of the
 * base.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "ui/effects/AudioIn.h"
#include "ui/effects/AudioOut.h"

namespace Quillory::Sprigo::UI::Effects {

// The clip is taken by value, so the coroutine keeps its own reference across the delay.
engine::Routine AbstractEffect::PlayClipThread(std::shared_ptr<engine::AudioClip> clip) {
    isAnimating_ = true;
    if (StartDelay > 0) {
        AnimationUpdated(0);
        co_await engine::WaitForSeconds(StartDelay);
    }
    // Without an audio source the run ends at once, still with its end event.
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        source->SetClip(std::move(clip));
        source->Play();
        while (source->isPlaying())
            co_await engine::EndOfFrame{};
    }
    isAnimating_ = false;
    OnEffectEnd.Invoke(*this);
}

engine::Routine AudioIn::AnimationThread() {
    return PlayClipThread(AudioClip);
}

engine::Routine AudioOut::AnimationThread() {
    return PlayClipThread(AudioClip);
}

} // namespace Quillory::Sprigo::UI::Effects
