// Sounds the selected commentary stream through the stream output on its object, at the commentary
// model's volume, and reports each applied seek (CommentarySeekCompleteMessage). Sits in the footer.
#pragma once

#include "playback/audio/AudioPlayer.h"
#include "playback/commentary/CommentaryPlaybackModel.h"

namespace Korvane::Commentary {

class CommentaryPlayer : public Audio::AudioPlayer {
    VELLOCH_CONFIGURE(Audio::AudioPlayer, VELLOCH_OPTIONAL(PlaybackModel))

public:
    std::shared_ptr<CommentaryPlaybackModel> PlaybackModel;

protected:
    void Start() override;
    void AddListeners() override;
    void OnSeekComplete() override;

private:
    void HandleSelectedCommentaryChanged(const CommentaryStreamVOPtr& stream) { SetData(stream); }
    void HandleVolumeChanged(float volume) { SetVolume(volume); }
};

} // namespace Korvane::Commentary
