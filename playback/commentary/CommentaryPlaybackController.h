// Plays the commentary stream chosen in the settings alongside the session clock. Live, it plays only
// within 60 s of the stored data's end, from the stream's own live position; in a replay every start
// seeks the stream to the clock, and a lap or session-part jump seeks it again. It pauses or stops
// with the clock, follows the on/off switch, the volume and the mute switch, fades to silence in
// 0.5 s while a team-radio clip plays and back afterwards, stops (pauses on Android) while the
// application is paused, and restarts on the host's request. A session-page singleton.
#pragma once

#include "engine/core/TimeSpan.h"
#include "model/SessionModel.h"
#include "playback/CommentaryPlaybackJumpToSeekPositionMessage.h"
#include "playback/audio/AudioPlaybackController.h"
#include "playback/audio/PlaybackControlMessage.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/commentary/CommentaryPlaybackModel.h"
#include "playback/commentary/CommentarySeekCompleteMessage.h"
#include "playback/teamradio/TeamRadioPlaybackModel.h"
#include "shell/common/ApplicationStateModel.h"
#include "views/common/SettingsViewModel.h"

namespace Korvane::Commentary {

class CommentaryPlaybackController : public Audio::AudioPlaybackController {
    VELLOCH_CONFIGURE(Audio::AudioPlaybackController, VELLOCH_INJECT(CommentaryPlaybackModel, Runner),
                      VELLOCH_OPTIONAL(TeamRadioPlaybackModel, CommentaryViewModel, SettingsViewModel,
                                       PlaybackModel, SessionModel, ApplicationStateModel),
                      VELLOCH_HANDLERS(HandleCommentaryPlaybackControlMessage, OnCommentarySeekComplete,
                                       OnCommentaryPlaybackJumpToSeekPosition))

public:
    // How far behind the stored data's end a live clock may be for commentary to play, in seconds.
    static constexpr double LiveEnabledTimeZone = 60;
    static constexpr float FadeSeconds = 0.5f;

    void Begin() override;
    void End() override;

    std::shared_ptr<Audio::IAudioViewData> ViewData() const override;
    Contexts::IRunner* RoutineRunner() const override { return Runner.Get(); }
    void StartPlaying() override;

    void InitStream();
    void InitVolume();
    // Re-seeks a playing replay stream to the clock.
    void TryPlaying();

    std::shared_ptr<Commentary::CommentaryPlaybackModel> CommentaryPlaybackModel;
    std::shared_ptr<TeamRadio::TeamRadioPlaybackModel> TeamRadioPlaybackModel;
    std::shared_ptr<Commentary::CommentaryViewModel> CommentaryViewModel;
    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::ApplicationStateModel> ApplicationStateModel;
    engine::Ref<Contexts::IRunner> Runner;

    void HandleCommentaryPlaybackControlMessage(const Audio::CommentaryPlaybackControlMessage& message);
    void OnCommentarySeekComplete(const CommentarySeekCompleteMessage&);
    void OnCommentaryPlaybackJumpToSeekPosition(const CommentaryPlaybackJumpToSeekPositionMessage&) { TryPlaying(); }

private:
    void AddListeners();
    void RemoveListeners();
    void OnSelectedCommentaryChanged(const CommentaryStreamVOPtr& stream);
    void OnSelectedTeamRadioChanged(const TeamRadio::TeamRadioDataVOPtr& selectedTeamRadio);
    void OnTeamRadioPlayingStateChanged(Audio::PlayingState playingState);
    void OnCommentaryEnabledChanged(bool enabled);
    void HandleOnCommentaryVolumeChanged(float volume);
    void OnAudioMutedChanged(bool muted);
    void OnDataPlayStateChanged(PlayState playState);
    void OnApplicationStateChanged(ApplicationState newState);
    void Restart();

    // Seeks the replay stream to the clock; false when it cannot.
    bool SeekToClock();
    bool IsLive() const { return SessionModel && SessionModel->IsLive(); }
    bool Enabled() const { return SettingsViewModel && SettingsViewModel->CommentaryEnabled(); }
    bool TeamRadioPlaying() const;
    float SettingsVolume() const;
    void FadeTo(float target);

    TeamRadio::TeamRadioDataVOPtr previousSelectedTeamRadio;
};

} // namespace Korvane::Commentary
