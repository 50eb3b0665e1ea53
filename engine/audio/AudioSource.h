// Plays an audio clip: play, pause, stop, a playback time that can be set (seek), volume 0 to 1, mute
// and looping. Playback runs on the mixer's audio thread; time is read from what the mixer has consumed,
// so it advances in real time (also on the dummy driver) and holds while paused. Play resumes a paused
// source and otherwise starts at `time` (0 after a stop or at the end). Main thread only.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool isPlaying() const;

    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

protected:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool StartAt(float seconds);
    void Release();
    void ApplyVolume() const;
    float BytesPerSecond() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    int channel_ = -1;
    Mix_Chunk* view_ = nullptr; // the clip's samples from the start offset on
    std::int64_t startByte_ = 0;
    bool paused_ = false;
    float time_ = 0; // while not on a channel
};

} // namespace engine
