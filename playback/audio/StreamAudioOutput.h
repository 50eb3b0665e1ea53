#pragma once
// Plays a stream address through the media player on the same object (added when missing) and watches
// it: once a second, while it plays, a lost network or a live stream that no longer advances stops it.
// A stop, whoever causes it, raises OnStopped. A seek takes seconds and waits until the stream has
// played 500 ms, since a stream must play before it can be positioned.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "playback/audio/IAudioOutput.h"

namespace engine {
class MediaPlayer;
}

namespace Korvane::Audio {

class StreamAudioOutput : public engine::Component, public IAudioOutput {
public:
    static constexpr std::int64_t PlayedBeforeSeekMs = 500;
    static constexpr double WatchdogPeriodSeconds = 1;

    engine::MediaPlayer* mediaPlayer = nullptr;
    engine::Event<> OnStopped;
    bool WasPlaying = false;

    void SetClip(AudioClipPtr) override {}
    void SetUrl(const std::string& url) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    void Stop() override;
    void Play() override;
    void Pause() override;
    void Seek(float position, std::int64_t totalDuration, std::function<void()> seekComplete) override;

    // The fraction of the stream a seek of `position` seconds moves to.
    static float SeekFraction(float position, std::int64_t lengthMs, std::int64_t totalDuration);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SeekRoutine(float position, std::int64_t totalDuration, std::function<void()> seekComplete);
    engine::Routine Watchdog();
    void CheckStream();
    void StopSeek();
    void HandlePlayerStopped() { OnStopped.Invoke(); }

    engine::RoutineHandle seekRoutine;
    std::int64_t previousTime = 0;
    float volume = 100;
};

} // namespace Korvane::Audio
