#pragma once
// Plays downloaded clips through the engine's audio source on the same object (added when missing). A
// seek takes a fraction of the clip. The address is not used.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "playback/audio/IAudioOutput.h"

namespace engine {
class AudioSource;
}

namespace Korvane::Audio {

class AudioSourceAudioOutput : public engine::Component, public IAudioOutput {
public:
    engine::AudioSource* audioSource = nullptr;

    void SetClip(AudioClipPtr clip) override;
    void SetUrl(const std::string&) override {}
    float Volume() const override;
    void SetVolume(float volume) override;
    void Stop() override;
    void Play() override;
    void Pause() override;
    void Seek(float position, std::int64_t totalDuration, std::function<void()> seekComplete) override;

protected:
    void Awake() override;
};

} // namespace Korvane::Audio
