/*
 * Passes the output calls on to an engine audio source that Awake finds or adds. As long as there
 * is no source, the calls do nothing and Volume reads 0.
 */
#include "playback/audio/AudioSourceAudioOutput.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace Korvane::Audio {

void AudioSourceAudioOutput::Awake() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void AudioSourceAudioOutput::SetClip(AudioClipPtr clip) {
    if (audioSource) audioSource->SetClip(std::move(clip));
}

float AudioSourceAudioOutput::Volume() const { return audioSource ? audioSource->volume() : 0; }

void AudioSourceAudioOutput::SetVolume(float volume) {
    if (audioSource) audioSource->SetVolume(volume);
}

void AudioSourceAudioOutput::Stop() {
    if (audioSource) audioSource->Stop();
}

void AudioSourceAudioOutput::Play() {
    if (audioSource) audioSource->Play();
}

void AudioSourceAudioOutput::Pause() {
    if (audioSource) audioSource->Pause();
}

void AudioSourceAudioOutput::Seek(float position, std::int64_t, std::function<void()> seekComplete) {
    // Without a clip there is no length to seek in, and seekComplete is not called.
    if (!audioSource || !audioSource->clip()) return;
    // The position is a fraction: 0.25 of a 120 s clip sets 30 s. The callback then runs before
    // Seek returns.
    audioSource->SetTime(audioSource->clip()->length() * position);
    if (seekComplete) seekComplete();
}

} // namespace Korvane::Audio
