#pragma once
// The audio state an item keeps (clip, play state, seconds played, pending seek and the total duration
// given with it), each setter raising its event only on a change. A seek to the position already pending
// changes nothing, its total duration included.

#include "framework/values/Equality.h"
#include "playback/audio/IAudioViewData.h"

namespace Korvane::Audio {

class AudioViewData : public IAudioViewData {
public:
    const AudioClipPtr& Clip() const override { return _clip; }
    PlayingState GetPlayingState() const override { return _playingState; }
    void SetPlayingState(PlayingState value) override { Quillory::Common::Model::Change(_playingState, value, PlayingStateChanged); }
    float PlayProgress() const override { return _playProgress; }
    void SetPlayProgress(float value) override { Quillory::Common::Model::Change(_playProgress, value, PlayProgressChanged); }
    std::optional<float> SeekPosition() const override { return _seekPosition; }
    void SetSeekPosition(std::optional<float> position, std::int64_t totalDuration) override;
    // The total duration given with the pending seek (seconds).
    std::int64_t TotalDuration() const { return _totalDuration; }

    void SetClip(AudioClipPtr clip);

    void DispatchClipChanged() { ClipChanged.Invoke(_clip); }
    void DispatchPlayingStateChanged() { PlayingStateChanged.Invoke(_playingState); }
    void DispatchPlayProgressChanged() { PlayProgressChanged.Invoke(_playProgress); }
    void DispatchSeekPositionChanged() { SeekPositionChanged.Invoke(_seekPosition, _totalDuration); }

protected:
    // Whether the total duration given with a seek is kept and passed on (else it reads 0).
    virtual bool KeepsTotalDuration() const { return true; }

private:
    AudioClipPtr _clip;
    PlayingState _playingState = PlayingState::Stopped;
    float _playProgress = 0;
    std::optional<float> _seekPosition;
    std::int64_t _totalDuration = 0;
};

} // namespace Korvane::Audio
