#pragma once
// The team-radio capture being played (or last selected) and the playback volume, 0 to 1.

#include "framework/Framework.h"
#include "framework/mvc/ViewModel.h"
#include "playback/teamradio/TeamRadioDataVO.h"

namespace Korvane::TeamRadio {

class TeamRadioPlaybackModel : public Framework::ViewModel {
public:
    engine::Event<const TeamRadioDataVOPtr&> SelectedTeamRadioChanged;
    engine::Event<float> VolumeChanged;

    const TeamRadioDataVOPtr& SelectedTeamRadio() const { return _selectedTeamRadio; }
    float Volume() const { return _volume; }

    // An object is news only when it is another object.
    TeamRadioPlaybackModel& SetSelectedTeamRadio(TeamRadioDataVOPtr value) {
        if (value == _selectedTeamRadio) return *this;
        _selectedTeamRadio = std::move(value);
        DispatchSelectedTeamRadioChanged();
        return *this;
    }
    TeamRadioPlaybackModel& SetVolume(float value) {
        Change(_volume, value, VolumeChanged);
        return *this;
    }

    void DispatchSelectedTeamRadioChanged() { SelectedTeamRadioChanged.Invoke(_selectedTeamRadio); }
    void DispatchVolumeChanged() { VolumeChanged.Invoke(_volume); }

private:
    TeamRadioDataVOPtr _selectedTeamRadio;
    float _volume = 0;
};

} // namespace Korvane::TeamRadio
