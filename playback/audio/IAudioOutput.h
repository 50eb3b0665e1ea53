#pragma once
// What an audio player sounds through: a clip output (downloaded clips) or a stream output (an address).
// Each ignores what it does not play; every operation is a no-op without the engine part behind it.

#include "playback/audio/IAudioViewData.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Korvane::Audio {

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void SetClip(AudioClipPtr clip) = 0;
    virtual void SetUrl(const std::string& url) = 0;
    // 0 to 1.
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void Stop() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // A clip output takes a fraction of the clip, a stream output seconds (converted with the stream's
    // length, or with totalDuration when the length is unknown); seekComplete runs once positioned.
    virtual void Seek(float position, std::int64_t totalDuration, std::function<void()> seekComplete) = 0;
};

} // namespace Korvane::Audio
