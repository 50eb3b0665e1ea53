/*
 * Connects an item's events to the output found on the same object. SetData moves the listeners to
 * the new item, then applies its present clip and state directly, because changes made before the
 * binding raised nothing here. The item in listenedTo_ is the one with handlers registered, and
 * adding removes those first, so no handler is registered twice.
 */
#include "playback/audio/AudioPlayer.h"

#include "engine/core/GameObject.h"
#include "playback/audio/StreamAudioOutput.h"

namespace Korvane::Audio {

void AudioPlayer::CollectComponents() {
    UIComponent::CollectComponents();
    // May find nothing, so each handler that drives the output checks it.
    Output = gameObject().GetComponent<IAudioOutput>();
}

void AudioPlayer::SetData(std::shared_ptr<IAudioViewData> value) {
    if (value == data) return;
    RemoveListeners(data);
    data = std::move(value);
    AddListeners(data);
    // The clip goes before the state because OnClipChanged stops the output; the other way round,
    // an item already playing would be silenced.
    OnClipChanged(data ? data->Clip() : nullptr);
    OnPlayingStateChanged(data ? data->GetPlayingState() : PlayingState::Stopped);
    if (Output && data) Output->SetUrl(data->Url());
}

void AudioPlayer::AddListeners() {
    UIComponent::AddListeners();
    AddListeners(data);
}

void AudioPlayer::RemoveListeners() {
    RemoveListeners(listenedTo_);
    UIComponent::RemoveListeners();
}

void AudioPlayer::AddListeners(const std::shared_ptr<IAudioViewData>& audioViewData) {
    RemoveListeners(listenedTo_);
    if (!audioViewData) return;
    audioViewData->ClipChanged.AddListener(this, &AudioPlayer::OnClipChanged);
    audioViewData->PlayingStateChanged.AddListener(this, &AudioPlayer::OnPlayingStateChanged);
    audioViewData->SeekPositionChanged.AddListener(this, &AudioPlayer::OnSeekPositionChanged);
    // Only a stream output has this event, so for other outputs StreamOutput gives null and the
    // step is skipped.
    if (auto* stream = StreamOutput()) stream->OnStopped.AddListener(this, &AudioPlayer::HandleOnStopped);
    listenedTo_ = audioViewData;
}

void AudioPlayer::RemoveListeners(const std::shared_ptr<IAudioViewData>& audioViewData) {
    if (!audioViewData) return;
    audioViewData->ClipChanged.RemoveListener(this, &AudioPlayer::OnClipChanged);
    audioViewData->PlayingStateChanged.RemoveListener(this, &AudioPlayer::OnPlayingStateChanged);
    audioViewData->SeekPositionChanged.RemoveListener(this, &AudioPlayer::OnSeekPositionChanged);
    if (auto* stream = StreamOutput()) stream->OnStopped.RemoveListener(this, &AudioPlayer::HandleOnStopped);
    // Callers may pass listenedTo_ itself by reference. The reset then empties audioViewData too,
    // so this has to stay the last use of it.
    if (audioViewData == listenedTo_) listenedTo_.reset();
}

void AudioPlayer::OnClipChanged(const AudioClipPtr& clip) {
    if (!Output) return;
    Output->Stop();
    Output->SetClip(clip);
}

void AudioPlayer::OnPlayingStateChanged(PlayingState playingState) {
    if (!Output) return;
    switch (playingState) {
    case PlayingState::Stopped: Output->Stop(); break;
    case PlayingState::Playing: Output->Play(); break;
    case PlayingState::Paused: Output->Pause(); break;
    // Loading leaves the output as it is until another state arrives.
    case PlayingState::Loading: break;
    }
}

void AudioPlayer::OnSeekPositionChanged(std::optional<float> position, std::int64_t totalDuration) {
    if (Output && position) Output->Seek(*position, totalDuration, [this] { OnSeekComplete(); });
}

void AudioPlayer::HandleOnStopped() {
    // Only a playing item is changed, so a stop report while it is Paused or Loading does not
    // overwrite that state.
    if (data && data->GetPlayingState() == PlayingState::Playing) data->SetPlayingState(PlayingState::Stopped);
}

StreamAudioOutput* AudioPlayer::StreamOutput() const { return dynamic_cast<StreamAudioOutput*>(Output); }

} // namespace Korvane::Audio
