/*
 * Connects the base audio player to the team-radio model: selection changes become its data and
 * volume changes its volume. The end of a seek goes out as a message, so the player needs no
 * reference to the controller that clears it.
 */
#include "playback/teamradio/TeamRadioPlayer.h"

#include "framework/messages/IMessageExtensions.h"
#include "playback/teamradio/TeamRadioMessages.h"

namespace Korvane::TeamRadio {

void TeamRadioPlayer::Start() {
    AudioPlayer::Start();
    // VolumeChanged tells only of later changes, so the volume the model already has is read once
    // here.
    if (PlaybackModel) SetVolume(PlaybackModel->Volume());
}

void TeamRadioPlayer::AddListeners() {
    AudioPlayer::AddListeners();
    if (!PlaybackModel) return;
    PlaybackModel->SelectedTeamRadioChanged.AddListener(this, &TeamRadioPlayer::HandleSelectedTeamRadioChanged);
    PlaybackModel->VolumeChanged.AddListener(this, &TeamRadioPlayer::HandleVolumeChanged);
}

void TeamRadioPlayer::RemoveListeners() {
    if (PlaybackModel) {
        PlaybackModel->SelectedTeamRadioChanged.RemoveListener(this, &TeamRadioPlayer::HandleSelectedTeamRadioChanged);
        PlaybackModel->VolumeChanged.RemoveListener(this, &TeamRadioPlayer::HandleVolumeChanged);
    }
    AudioPlayer::RemoveListeners();
}

void TeamRadioPlayer::OnSeekComplete() { Messaging::SendUsing(TeamRadioSeekCompleteMessage::InstanceOf(), Dispatcher); }

} // namespace Korvane::TeamRadio
