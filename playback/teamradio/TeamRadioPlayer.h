#pragma once
// The footer's team-radio player: sounds the selected capture through the clip output on its object at
// the model's volume, and reports the end of a seek to the controller.

#include "playback/audio/AudioPlayer.h"
#include "playback/teamradio/TeamRadioPlaybackModel.h"

namespace Korvane::TeamRadio {

class TeamRadioPlayer : public Audio::AudioPlayer {
    VELLOCH_CONFIGURE(Audio::AudioPlayer, VELLOCH_INJECT(PlaybackModel))

public:
    std::shared_ptr<TeamRadioPlaybackModel> PlaybackModel;

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnSeekComplete() override;

private:
    void HandleSelectedTeamRadioChanged(const TeamRadioDataVOPtr& teamRadio) { SetData(teamRadio); }
    void HandleVolumeChanged(float volume) { SetVolume(volume); }
};

} // namespace Korvane::TeamRadio
