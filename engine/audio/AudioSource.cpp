/*
 * Plays a clip by borrowing a mixer channel and giving it a chunk that points into the clip's
 * samples at the wanted offset, so a seek during playback is a restart at another byte. While
 * channel_ is -1 the position is kept in time_; otherwise it is the start offset plus the bytes
 * consumed. Update notices the end of the sound, gives the channel back and starts over when
 * looping.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Comes first because view_ points into the old clip's samples, which may be freed along with
    // it.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    // The volume belongs to the channel, so StartAt sets it after each Lend; otherwise the
    // previous borrower's would remain. With MIX_MAX_VOLUME at 128, a volume of 0.5 becomes 64.
    if (channel_ >= 0)
        Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

float AudioSource::BytesPerSecond() const {
    return clip_ ? static_cast<float>(clip_->frequency() * clip_->bytesPerFrame()) : 0.0f;
}

bool AudioSource::StartAt(float seconds) {
    // Gives back the source's own channel before asking for one, so a seek also works when all the
    // others are lent.
    Release();
    if (!clip_ || clip_->loadState() != AudioDataLoadState::Loaded) {
        Log::Warning(*this, "Cannot play: no loaded clip");
        return false;
    }
    channel_ = AudioDevice::Lend();
    if (channel_ < 0) {
        Log::Warning(*this, "Cannot play {0}: every audio channel is in use", clip_->name());
        return false;
    }
    const Mix_Chunk* chunk = clip_->chunk();
    const auto frame = static_cast<std::int64_t>(clip_->bytesPerFrame());
    // Rounded down to a whole frame, so that playback does not begin in the middle of one. At
    // 176400 bytes per second and 4 bytes per frame, 0.5001 seconds is byte 88217, which becomes
    // 88216.
    startByte_ = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(seconds * BytesPerSecond()) / frame * frame, 0, chunk->alen);
    view_ = Mix_QuickLoad_RAW(chunk->abuf + startByte_, static_cast<Uint32>(chunk->alen - startByte_));
    // Counting and volume are set up before playback, as the audio thread may take the first block
    // at once.
    AudioDevice::StartCounting(channel_);
    ApplyVolume();
    if (!view_ || Mix_PlayChannel(channel_, view_, 0) < 0) {
        Log::Warning(*this, "Cannot play {0}: {1}", clip_->name(), Mix_GetError());
        Release();
        return false;
    }
    return true;
}

// Halts the channel before freeing the chunk it reads. Freeing view_ leaves the clip's samples
// alone, since a quick-loaded chunk does not own them. time_ is left for the caller to set.
void AudioSource::Release() {
    if (channel_ >= 0) AudioDevice::Return(channel_);
    if (view_) Mix_FreeChunk(view_);
    channel_ = -1;
    view_ = nullptr;
    paused_ = false;
}

void AudioSource::Play() {
    if (paused_) return UnPause();
    if (channel_ >= 0) return;
    StartAt(time_);
}

void AudioSource::Pause() {
    if (channel_ < 0 || paused_) return;
    time_ = time();
    Mix_Pause(channel_);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (channel_ < 0 || !paused_) return;
    Mix_Resume(channel_);
    paused_ = false;
}

void AudioSource::Stop() {
    Release();
    time_ = 0;
}

bool AudioSource::isPlaying() const {
    return channel_ >= 0 && !paused_ && Mix_Playing(channel_);
}

float AudioSource::time() const {
    if (channel_ < 0 || BytesPerSecond() <= 0) return time_;
    if (!paused_ && !Mix_Playing(channel_)) return 0; // ended; Update lets the channel go
    // For example, a start at byte 88200 with 44100 bytes played gives 132300 / 176400 = 0.75
    // seconds.
    const auto played = startByte_ + AudioDevice::BytesPlayed(channel_);
    return std::min(static_cast<float>(played) / BytesPerSecond(), clip_->length());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    const float target = std::clamp(seconds, 0.0f, length);
    if (channel_ < 0) {
        time_ = target;
        return;
    }
    // A paused source moves without sounding: it resumes there.
    if (paused_) {
        Release();
        time_ = target;
        return;
    }
    StartAt(target);
}

void AudioSource::Update() {
    if (channel_ < 0 || paused_ || Mix_Playing(channel_)) return;
    // The clip reached its end.
    Release();
    time_ = 0;
    if (loop) StartAt(0);
}

} // namespace engine
