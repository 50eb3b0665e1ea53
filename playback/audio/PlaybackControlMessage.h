#pragma once
// Control requests from views and the host to the audio controllers: team radio (each card toggles) and
// commentary (the host's audio restart). The value of a seek is a float.

#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <any>
#include <cstdint>

namespace Korvane::Audio {

enum class PlaybackControl : std::int32_t { None = 0, Pause = 1, Play = 2, Stop = 3, TogglePlay = 4, Seek = 5, Restart = 6 };

class PlaybackControlMessage : public Messaging::MessageOf<PlaybackControlMessage> {
public:
    auto SetControl(PlaybackControl value) { return Set(Control, value); }
    auto SetValue(std::any value) { return Set(Value, std::move(value)); }

    PlaybackControl Control = PlaybackControl::None;
    std::any Value;
};

class TeamRadioPlaybackControlMessage
    : public Messaging::MessageOf<TeamRadioPlaybackControlMessage, PlaybackControlMessage> {};

class CommentaryPlaybackControlMessage
    : public Messaging::MessageOf<CommentaryPlaybackControlMessage, PlaybackControlMessage> {};

} // namespace Korvane::Audio
