#pragma once
// A playable audio item as the player and the playback controllers see it: its clip (once downloaded)
// or address, its play state, the seconds played and a pending seek. The setters raise their event only
// on a change. AudioViewData holds the state for the items that implement this.

#include "engine/core/Event.h"
#include "playback/audio/PlayingState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
}

namespace Korvane::Audio {

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

class IAudioViewData {
public:
    virtual ~IAudioViewData() = default;

    engine::Event<const AudioClipPtr&> ClipChanged;
    engine::Event<PlayingState> PlayingStateChanged;
    engine::Event<float> PlayProgressChanged;
    engine::Event<std::optional<float>, std::int64_t> SeekPositionChanged;

    virtual const AudioClipPtr& Clip() const = 0;
    virtual const std::string& Url() const = 0;
    virtual PlayingState GetPlayingState() const = 0;
    virtual void SetPlayingState(PlayingState value) = 0;
    // Seconds played.
    virtual float PlayProgress() const = 0;
    virtual void SetPlayProgress(float value) = 0;
    virtual std::optional<float> SeekPosition() const = 0;
    virtual void SetSeekPosition(std::optional<float> position, std::int64_t totalDuration) = 0;
};

} // namespace Korvane::Audio
