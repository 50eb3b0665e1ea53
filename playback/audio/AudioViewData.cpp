/*
 * Stores a pending seek or a new clip and raises its event last, so that listeners reading the
 * item back find the new values.
 */
#include "playback/audio/AudioViewData.h"

namespace Korvane::Audio {

void AudioViewData::SetSeekPosition(std::optional<float> position, std::int64_t totalDuration) {
    if (!Quillory::Common::Model::Change(_seekPosition, position)) return;
    _totalDuration = KeepsTotalDuration() ? totalDuration : 0;
    DispatchSeekPositionChanged();
}

void AudioViewData::SetClip(AudioClipPtr clip) {
    if (_clip == clip) return;
    _clip = std::move(clip);
    DispatchClipChanged();
}

} // namespace Korvane::Audio
