#pragma once
// A card selects its capture; the player reports that a seek is done. (Toggling is the
// TeamRadioPlaybackControlMessage of the audio controls.)

#include "framework/Framework.h"
#include "framework/messages/Message.h"
#include "playback/audio/PlaybackControlMessage.h"
#include "playback/teamradio/TeamRadioDataVO.h"

namespace Korvane::TeamRadio {

class SelectTeamRadioMessage : public Messaging::MessageOf<SelectTeamRadioMessage> {
public:
    auto SetTeamRadio(TeamRadioDataVOPtr value) { return Set(TeamRadio, std::move(value)); }
    TeamRadioDataVOPtr TeamRadio;
};

class TeamRadioSeekCompleteMessage : public Messaging::MessageOf<TeamRadioSeekCompleteMessage> {};

using Audio::TeamRadioPlaybackControlMessage;

} // namespace Korvane::TeamRadio
