/*
 * Drives a media player component: address, volume and transport calls go straight to it, while a
 * seek runs as a routine that waits for playback. Stop, Play, Pause and a new seek each cancel the
 * waiting seek first, so at most one is pending. A second routine, begun in Start, polls the
 * player for the watchdog.
 */
#include "playback/audio/StreamAudioOutput.h"

#include "engine/audio/MediaPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Korvane::Audio {

void StreamAudioOutput::Awake() {
    mediaPlayer = gameObject().GetComponent<engine::MediaPlayer>();
    if (!mediaPlayer) mediaPlayer = &gameObject().AddComponent<engine::MediaPlayer>();
    mediaPlayer->OnStopped.AddListener(this, &StreamAudioOutput::HandlePlayerStopped);
}

void StreamAudioOutput::Start() { StartRoutine(Watchdog()); }

void StreamAudioOutput::OnDestroy() {
    if (mediaPlayer) mediaPlayer->OnStopped.RemoveListener(this, &StreamAudioOutput::HandlePlayerStopped);
    mediaPlayer = nullptr;
}

void StreamAudioOutput::SetUrl(const std::string& url) {
    if (!mediaPlayer || url == mediaPlayer->path()) return;
    // Read before Stop, after which the player would no longer report playing and the new address
    // would stay silent.
    WasPlaying = mediaPlayer->IsPlaying();
    Stop();
    mediaPlayer->SetPath(url);
    if (WasPlaying) Play();
}

// The player counts volume from 0 to 100, the interface from 0 to 1: 50 reads as 0.5.
float StreamAudioOutput::Volume() const { return mediaPlayer ? mediaPlayer->GetVolume() / 100 : 0; }

void StreamAudioOutput::SetVolume(float value) {
    if (!mediaPlayer) return;
    volume = value * 100;
    mediaPlayer->SetVolume(volume);
}

void StreamAudioOutput::Stop() {
    if (!mediaPlayer) return;
    StopSeek();
    mediaPlayer->Stop();
}

void StreamAudioOutput::Play() {
    if (!mediaPlayer) return;
    StopSeek();
    mediaPlayer->Play();
}

void StreamAudioOutput::Pause() {
    if (!mediaPlayer) return;
    StopSeek();
    mediaPlayer->Pause();
}

void StreamAudioOutput::Seek(float position, std::int64_t totalDuration, std::function<void()> seekComplete) {
    if (!mediaPlayer) return;
    StopSeek();
    // A seek cancelled while it waits never runs its seekComplete.
    seekRoutine = StartRoutine(SeekRoutine(position, totalDuration, std::move(seekComplete)));
}

float StreamAudioOutput::SeekFraction(float position, std::int64_t lengthMs, std::int64_t totalDuration) {
    if (lengthMs >= 1) {
        // Whole seconds: 90500 ms gives 90, so position 45 yields 0.5. A length under one second
        // gives 0, and the position is returned undivided.
        const std::int64_t lengthSeconds = lengthMs / 1000;
        return lengthSeconds > 0 ? position / static_cast<float>(lengthSeconds) : position;
    }
    if (totalDuration > 0) return position / static_cast<float>(totalDuration);
    return position;
}

void StreamAudioOutput::StopSeek() {
    if (seekRoutine) StopRoutine(seekRoutine);
    seekRoutine = {};
}

engine::Routine StreamAudioOutput::SeekRoutine(float position, std::int64_t totalDuration,
                                               std::function<void()> seekComplete) {
    if (!mediaPlayer) co_return;
    // OnDestroy clears the player, which also ends the wait; hence the second check after it.
    co_await engine::WaitUntil([this] { return !mediaPlayer || mediaPlayer->GetSeekPosition() >= PlayedBeforeSeekMs; });
    if (!mediaPlayer) co_return;
    mediaPlayer->SetSeekBarValue(SeekFraction(position, mediaPlayer->GetDuration(), totalDuration));
    if (seekComplete) seekComplete();
}

// The media play on the real clock, so the watchdog counts real seconds: a check a second of scaled
// time apart could find a healthy stream unmoved.
engine::Routine StreamAudioOutput::Watchdog() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(WatchdogPeriodSeconds);
        CheckStream();
    }
}

// Two equal readings in a row mean a stall only when the duration is 0: 4000 then 4000 stops such
// a stream, but not one of known length. A previous reading of 0 is not compared, which spares a
// stream still starting.
void StreamAudioOutput::CheckStream() {
    if (!mediaPlayer || !mediaPlayer->IsReady() || !mediaPlayer->IsPlaying()) return;
    const std::int64_t time = mediaPlayer->GetSeekPosition();
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::Log::Error("Error. Check internet connection!");
        Stop();
    } else if (previousTime != 0 && time == previousTime && mediaPlayer->GetDuration() == 0) {
        Stop(); // a live stream that no longer advances
    }
    previousTime = time;
}

} // namespace Korvane::Audio
