#pragma once
// Plays one team-radio capture at a time: selected and toggled from its card, or autoplayed when it
// becomes the footer's current alert. The clip downloads on first play and stays on the capture.
// Playback follows the session clock (pauses and resumes with it, dropped when scrubbing starts) and
// the volume follows the settings and the mute switch. A session-page singleton. Main thread only.

#include "playback/audio/AudioPlaybackController.h"
#include "playback/audio/PlaybackControlMessage.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/notifications/NotificationDataVO.h"
#include "playback/teamradio/TeamRadioClipService.h"
#include "playback/teamradio/TeamRadioMessages.h"
#include "playback/teamradio/TeamRadioPlaybackModel.h"
#include "views/common/SettingsViewModel.h"

namespace Korvane::TeamRadio {

class TeamRadioPlaybackController : public Audio::AudioPlaybackController {
    VELLOCH_CONFIGURE(Audio::AudioPlaybackController,
                      VELLOCH_INJECT(TeamRadioPlaybackModel, TeamRadioClipService, SettingsViewModel,
                                     PlaybackModel, Runner),
                      VELLOCH_HANDLERS(HandleSelectTeamRadioMessage, OnCurrentAlertChanged,
                                       HandleTeamRadioPlaybackControlMessage, OnTeamRadioSeekComplete))

public:
    void Begin() override;
    void End() override;

    std::shared_ptr<Audio::IAudioViewData> ViewData() const override;
    Contexts::IRunner* RoutineRunner() const override { return Runner.Get(); }
    void StartPlaying() override;

    void UpdateSelectedTeamRadio(const TeamRadioDataVOPtr& teamRadio);
    void LoadAndPlayClip();
    void InitVolume();

    std::shared_ptr<TeamRadio::TeamRadioPlaybackModel> TeamRadioPlaybackModel;
    std::shared_ptr<TeamRadio::TeamRadioClipService> TeamRadioClipService;
    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    engine::Ref<Contexts::IRunner> Runner;

private:
    void HandleSelectTeamRadioMessage(const SelectTeamRadioMessage& message);
    void OnCurrentAlertChanged(const Notification::CurrentAlertChangedMessage& message);
    void HandleTeamRadioPlaybackControlMessage(const TeamRadioPlaybackControlMessage& message);
    void OnTeamRadioSeekComplete(const TeamRadioSeekCompleteMessage&) { ClearSeek(); }

    void OnTeamRadioVolumeChanged(float volume);
    void OnAudioMutedChanged(bool muted);
    void OnDataPlayStateChanged(PlayState playState);
    void OnClipDownloaded(const TeamRadioDataVOPtr& item, const std::any& result);
    void OnClipFault(const TeamRadioDataVOPtr& item, const std::any& fault);
    Audio::PlayingState SelectedState() const;
};

} // namespace Korvane::TeamRadio
