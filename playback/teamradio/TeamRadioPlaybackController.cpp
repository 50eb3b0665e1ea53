/*
 * Turns card selections, footer alerts, control messages and changes of the session clock into
 * play, pause, stop and seek on the selected capture. The first play marks the capture Loading and
 * asks the clip service for its address; the answer comes back to OnClipDownloaded or OnClipFault,
 * which check that the same capture is still selected before they change it. Later plays reuse the
 * clip kept on the capture. The selection and the volume live in TeamRadioPlaybackModel, while
 * play state and progress live on the capture itself.
 */
#include "playback/teamradio/TeamRadioPlaybackController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "framework/network/Responder.h"

namespace Korvane::TeamRadio {

using Audio::PlaybackControl;
using Audio::PlayingState;

// The events report only later changes, so InitVolume pushes the present setting into the model
// once the listeners are in place.
void TeamRadioPlaybackController::Begin() {
    AudioPlaybackController::Begin();
    if (SettingsViewModel) {
        SettingsViewModel->OnTeamRadioVolumeChanged.AddListener(this, &TeamRadioPlaybackController::OnTeamRadioVolumeChanged);
        SettingsViewModel->AudioMutedChanged.AddListener(this, &TeamRadioPlaybackController::OnAudioMutedChanged);
    }
    if (PlaybackModel)
        PlaybackModel->OnPlayStateChanged.AddListener(this, &TeamRadioPlaybackController::OnDataPlayStateChanged);
    InitVolume();
}

// Mirrors Begin: each listener added there is removed here, before the base class ends, so no
// settings or clock event reaches a controller that has ended.
void TeamRadioPlaybackController::End() {
    if (SettingsViewModel) {
        SettingsViewModel->OnTeamRadioVolumeChanged.RemoveListener(this, &TeamRadioPlaybackController::OnTeamRadioVolumeChanged);
        SettingsViewModel->AudioMutedChanged.RemoveListener(this, &TeamRadioPlaybackController::OnAudioMutedChanged);
    }
    if (PlaybackModel)
        PlaybackModel->OnPlayStateChanged.RemoveListener(this, &TeamRadioPlaybackController::OnDataPlayStateChanged);
    AudioPlaybackController::End();
}

// Null when nothing is selected and also when there is no model; callers test for it before they
// use the capture.
std::shared_ptr<Audio::IAudioViewData> TeamRadioPlaybackController::ViewData() const {
    if (!TeamRadioPlaybackModel) return nullptr;
    return TeamRadioPlaybackModel->SelectedTeamRadio();
}

// Answers Stopped when nothing is selected, so Stopped alone does not prove there is a capture to
// play. That is why Play and TogglePlay test the selection as well.
PlayingState TeamRadioPlaybackController::SelectedState() const {
    const auto item = ViewData();
    return item ? item->GetPlayingState() : PlayingState::Stopped;
}

void TeamRadioPlaybackController::InitVolume() {
    if (TeamRadioPlaybackModel && SettingsViewModel) TeamRadioPlaybackModel->SetVolume(SettingsViewModel->TeamRadioVolume());
}

// Guards the base class start: with no selection, no clip, or a clip whose data is not Loaded, the
// call returns and changes nothing. First plays, replays and resumes here all pass through it.
void TeamRadioPlaybackController::StartPlaying() {
    const auto item = ViewData();
    if (!item || !item->Clip() || item->Clip()->loadState() != engine::AudioDataLoadState::Loaded) return;
    AudioPlaybackController::StartPlaying();
}

// Selecting the same capture again returns early and does not interrupt it. Otherwise the first
// stop must come before the model changes, while ViewData still returns the outgoing capture. A
// null capture clears the selection.
void TeamRadioPlaybackController::UpdateSelectedTeamRadio(const TeamRadioDataVOPtr& teamRadio) {
    if (!TeamRadioPlaybackModel || teamRadio == TeamRadioPlaybackModel->SelectedTeamRadio()) return;
    StopPlaying();
    TeamRadioPlaybackModel->SetSelectedTeamRadio(teamRadio);
    StopPlaying(); // a new selection starts from Stopped with no progress
}

void TeamRadioPlaybackController::LoadAndPlayClip() {
    const TeamRadioDataVOPtr item = TeamRadioPlaybackModel ? TeamRadioPlaybackModel->SelectedTeamRadio() : nullptr;
    if (!item) {
        engine::Log::Error("Cannot load Team Radio clip. Can't build clip URL.");
        return;
    }
    // The clip stays on the capture after its first download, so a replay only rewinds to 0 and
    // needs no request.
    if (item->Clip()) {
        item->SetPlayProgress(0);
        StartPlaying();
        return;
    }
    // Set before the request goes out, because OnClipDownloaded accepts a result only for a
    // capture that is Loading.
    item->SetPlayingState(PlayingState::Loading);
    if (!TeamRadioClipService) return;
    // The download runs on this context's runner, so it ends with the context that holds this controller.
    TeamRadioClipService->GetTeamRadioClip(
        item->Url(), Quillory::Sprigo::Network::Responder::InstanceOf(
                         [this, item](const std::any& result) { OnClipDownloaded(item, result); },
                         [this, item](const std::any& fault) { OnClipFault(item, fault); }));
}

// Only for the capture still selected and waiting: a late download of a capture the user has moved
// away from must not land on the new one.
void TeamRadioPlaybackController::OnClipDownloaded(const TeamRadioDataVOPtr& item, const std::any& result) {
    const auto selected = TeamRadioPlaybackModel ? TeamRadioPlaybackModel->SelectedTeamRadio() : nullptr;
    // The pointer form of any_cast gives null for a result of another type instead of throwing;
    // the later check covers both that and an empty clip pointer.
    const auto* clip = std::any_cast<std::shared_ptr<engine::AudioClip>>(&result);
    if (!selected || selected != item || selected->GetPlayingState() != PlayingState::Loading) return;
    if (PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Paused) return;
    if (!clip || !*clip) return;
    // The clip must be on the capture before StartPlaying, which refuses a capture without one.
    selected->SetClip(*clip);
    selected->SetPlayProgress(0);
    StartPlaying();
}

// Each fault is logged, even for a capture no longer selected, and a payload that is not a
// std::string logs as empty text. Only the capture still selected is stopped and deselected, in
// that order, so that the stop still finds it.
void TeamRadioPlaybackController::OnClipFault(const TeamRadioDataVOPtr& item, const std::any& fault) {
    const auto* text = std::any_cast<std::string>(&fault);
    engine::Log::Error("Error downloading team radio clip. {0}", text ? *text : std::string());
    if (!TeamRadioPlaybackModel || TeamRadioPlaybackModel->SelectedTeamRadio() != item) return;
    StopPlaying();
    TeamRadioPlaybackModel->SetSelectedTeamRadio(nullptr);
}

// Selecting makes no sound by itself; playing starts with a later control message.
void TeamRadioPlaybackController::HandleSelectTeamRadioMessage(const SelectTeamRadioMessage& message) {
    if (TeamRadioPlaybackModel) UpdateSelectedTeamRadio(message.TeamRadio);
}

// Alerts of other kinds fail the cast and leave the current selection alone. If the alert is
// already selected, the update does nothing, and a clip it already holds starts again from 0.
void TeamRadioPlaybackController::OnCurrentAlertChanged(const Notification::CurrentAlertChangedMessage& message) {
    auto alert = std::dynamic_pointer_cast<TeamRadioDataVO>(message.Alert);
    if (!alert || !SettingsViewModel || !SettingsViewModel->TeamRadioAutoPlay()) return;
    UpdateSelectedTeamRadio(alert);
    LoadAndPlayClip();
}

void TeamRadioPlaybackController::HandleTeamRadioPlaybackControlMessage(const TeamRadioPlaybackControlMessage& message) {
    const bool selected = ViewData() != nullptr;
    const PlayingState state = SelectedState();
    switch (message.Control) {
    // Play starts from the beginning when Stopped but resumes in place when Paused; while Loading
    // or Playing it changes nothing.
    case PlaybackControl::Play:
        if (!selected) break;
        if (state == PlayingState::Stopped) LoadAndPlayClip();
        else if (state == PlayingState::Paused) StartPlaying();
        break;
    case PlaybackControl::Pause: PausePlaying(); break;
    case PlaybackControl::Stop: StopPlaying(); break;
    case PlaybackControl::TogglePlay:
        if (!selected) break;
        switch (state) {
        case PlayingState::Stopped: LoadAndPlayClip(); break;
        case PlayingState::Playing: PausePlaying(); break;
        case PlayingState::Paused: StartPlaying(); break;
        // A toggle during the download calls the wait off instead of asking for the clip a second
        // time.
        case PlayingState::Loading: StopPlaying(); break;
        }
        break;
    case PlaybackControl::Seek:
        // The value must hold exactly a float: 0.5f, half of the clip, is accepted, while 0.5 is a
        // double, throws bad_any_cast and is logged with no seek made.
        try {
            SetSeek(std::any_cast<float>(message.Value));
        } catch (const std::bad_any_cast& error) {
            engine::Log::Error("{0}", error.what());
        }
        break;
    case PlaybackControl::None:
    case PlaybackControl::Restart: break;
    }
}

void TeamRadioPlaybackController::OnTeamRadioVolumeChanged(float volume) {
    if (TeamRadioPlaybackModel && !(SettingsViewModel && SettingsViewModel->AudioMuted()))
        TeamRadioPlaybackModel->SetVolume(volume);
}

void TeamRadioPlaybackController::OnAudioMutedChanged(bool muted) {
    if (TeamRadioPlaybackModel && SettingsViewModel)
        TeamRadioPlaybackModel->SetVolume(muted ? 0 : SettingsViewModel->TeamRadioVolume());
}

void TeamRadioPlaybackController::OnDataPlayStateChanged(PlayState playState) {
    switch (playState) {
    case PlayState::Playing:
        // Only a Paused capture resumes with the clock; a Stopped or Loading one is left as it is.
        if (SelectedState() == PlayingState::Paused && ViewData()) StartPlaying();
        break;
    case PlayState::Paused: PausePlaying(); break;
    case PlayState::Scrubbing:
        // The stop comes first, while the capture can still be reached through the selection. With
        // the selection cleared, a download still under way is ignored when it arrives.
        StopPlaying();
        if (TeamRadioPlaybackModel) TeamRadioPlaybackModel->SetSelectedTeamRadio(nullptr);
        break;
    default: break;
    }
}

} // namespace Korvane::TeamRadio
