// A media player for streamed audio (HTTP files, HLS playlists, local files) on a GStreamer playbin3 (the
// streams-aware player the HLS demuxer needs).
// Streaming and decoding run on GStreamer's threads; the player reads its bus once a frame on the main
// thread and raises its events there, so nothing here blocks a frame.
//
// Play starts (or resumes) the stream at `path`; it is ready once the first data are decoded. Position
// and length are in milliseconds; the length is 0 while unknown and for a live stream, which cannot be
// sought. Seek takes a fraction of the length. A stop, whoever causes it (Stop, the end, an error),
// raises OnStopped in the next frame unless the player has been started again meanwhile. Errors are
// logged with the address and raised as OnError. The audio sink is the system's unless set (tests use
// "fakesink", which still plays in real time). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class MediaPlayerState { NotReady, Ready, Playing, Paused, Stopped, End, Error };

std::string ToString(MediaPlayerState state);

class MediaPlayer : public Component {
public:
    MediaPlayer();
    ~MediaPlayer() override;

    // The stream's address: http, https or file URI, or a local path.
    const std::string& path() const { return path_; }
    // A new path stops what plays.
    void SetPath(std::string path);

    void Play();
    void Pause();
    void Stop();

    MediaPlayerState state() const { return state_; }
    bool IsReady() const { return ready_; }
    bool IsPlaying() const { return state_ == MediaPlayerState::Playing; }
    // Milliseconds played.
    std::int64_t GetSeekPosition() const;
    // Milliseconds; 0 while unknown or for a live stream.
    std::int64_t GetDuration() const;
    // Position as a fraction of the length (0 without one).
    float GetSeekBarValue() const;
    // Moves to a fraction of the length; before the player is ready the seek waits for it; a live
    // stream refuses it (a warning).
    void SetSeekBarValue(float fraction);

    // 0 to 100.
    float GetVolume() const { return volume_; }
    void SetVolume(float volume);

    Event<> OnReady;
    Event<> OnEnd;
    Event<> OnStopped;
    Event<const std::string&> OnError;

    // The GStreamer sink element for every player made later ("fakesink", "autoaudiosink", ...); the
    // TIMING_AUDIO_SINK environment variable sets the first value.
    static void SetAudioSink(std::string factoryName);

    // Reads the bus (each frame; tests may call it between frames).
    void Poll();

protected:
    void Update() override { Poll(); }
    void OnDestroy() override;

private:
    struct Pipeline;
    bool Build();
    void Teardown();
    void Stopped(MediaPlayerState state);
    void Fail(const std::string& message);
    void ApplyPendingSeek();

    std::string path_;
    std::unique_ptr<Pipeline> pipeline_;
    MediaPlayerState state_ = MediaPlayerState::NotReady;
    bool ready_ = false;
    bool wantPlaying_ = false;
    bool buffering_ = false;
    bool stopReportDue_ = false;
    std::optional<float> pendingSeek_;
    float volume_ = 100;
    mutable std::int64_t lastPosition_ = 0;
};

} // namespace engine
