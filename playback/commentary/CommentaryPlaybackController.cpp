/*
 * Keeps the commentary stream in step with the session clock, the settings, the selected team
 * radio and the application state. Begin subscribes to the models, sets the volume and takes up
 * the current selection; End undoes the subscriptions. Model events and control messages lead to
 * starting, pausing or stopping the stream that ViewData returns. A stream that is not live is
 * also sought to the clock's time when it starts, and the end of a seek applies the clock's state
 * again. Volume takes a separate path through the playback model, fading to 0 while a team radio
 * plays.
 */
#include "playback/commentary/CommentaryPlaybackController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

namespace Korvane::Commentary {

using Audio::PlaybackControl;
using Audio::PlayingState;

namespace {

constexpr const char* SeekError = "CommentaryPlaybackController.StartPlaying: Can't set seek position for audio commentary.";

std::string_view Name(PlayingState state) {
    switch (state) {
    case PlayingState::Stopped: return "Stopped";
    case PlayingState::Playing: return "Playing";
    case PlayingState::Paused: return "Paused";
    case PlayingState::Loading: return "Loading";
    }
    return "";
}

// Gives an empty string for a null item, so Restart can log whatever is there.
template <class Item> std::string StateOf(const Item& item) {
    return item ? std::string(Name(item->GetPlayingState())) : std::string();
}

} // namespace

void CommentaryPlaybackController::Begin() {
    AudioPlaybackController::Begin();
    AddListeners();
    // Set before InitStream, which may start playing at once.
    InitVolume();
    InitStream();
}

void CommentaryPlaybackController::End() {
    RemoveListeners();
    // This subscription follows the selected radio and is made outside AddListeners, so
    // RemoveListeners does not cover it. Left in place, the radio would go on calling a controller
    // that has ended.
    if (previousSelectedTeamRadio)
        previousSelectedTeamRadio->PlayingStateChanged.RemoveListener(this, &CommentaryPlaybackController::OnTeamRadioPlayingStateChanged);
    AudioPlaybackController::End();
}

// Each model is optional and skipped when null. A listener added here needs its counterpart in
// RemoveListeners.
void CommentaryPlaybackController::AddListeners() {
    using Self = CommentaryPlaybackController;
    if (CommentaryViewModel) CommentaryViewModel->SelectedCommentaryChanged.AddListener(this, &Self::OnSelectedCommentaryChanged);
    if (TeamRadioPlaybackModel) TeamRadioPlaybackModel->SelectedTeamRadioChanged.AddListener(this, &Self::OnSelectedTeamRadioChanged);
    if (SettingsViewModel) {
        SettingsViewModel->CommentaryEnabledChanged.AddListener(this, &Self::OnCommentaryEnabledChanged);
        SettingsViewModel->OnCommentaryVolumeChanged.AddListener(this, &Self::HandleOnCommentaryVolumeChanged);
        SettingsViewModel->AudioMutedChanged.AddListener(this, &Self::OnAudioMutedChanged);
    }
    if (PlaybackModel) PlaybackModel->OnPlayStateChanged.AddListener(this, &Self::OnDataPlayStateChanged);
    if (ApplicationStateModel) ApplicationStateModel->StateChanged.AddListener(this, &Self::OnApplicationStateChanged);
}

void CommentaryPlaybackController::RemoveListeners() {
    using Self = CommentaryPlaybackController;
    if (CommentaryViewModel) CommentaryViewModel->SelectedCommentaryChanged.RemoveListener(this, &Self::OnSelectedCommentaryChanged);
    if (TeamRadioPlaybackModel) TeamRadioPlaybackModel->SelectedTeamRadioChanged.RemoveListener(this, &Self::OnSelectedTeamRadioChanged);
    if (SettingsViewModel) {
        SettingsViewModel->CommentaryEnabledChanged.RemoveListener(this, &Self::OnCommentaryEnabledChanged);
        SettingsViewModel->OnCommentaryVolumeChanged.RemoveListener(this, &Self::HandleOnCommentaryVolumeChanged);
        SettingsViewModel->AudioMutedChanged.RemoveListener(this, &Self::OnAudioMutedChanged);
    }
    if (PlaybackModel) PlaybackModel->OnPlayStateChanged.RemoveListener(this, &Self::OnDataPlayStateChanged);
    if (ApplicationStateModel) ApplicationStateModel->StateChanged.RemoveListener(this, &Self::OnApplicationStateChanged);
}

void CommentaryPlaybackController::InitVolume() {
    if (CommentaryPlaybackModel && SettingsViewModel) CommentaryPlaybackModel->SetVolume(SettingsViewModel->CommentaryVolume());
}

void CommentaryPlaybackController::InitStream() {
    // A selection made before the subscription raised no event here, so the current one is passed
    // through the handler by hand.
    OnSelectedCommentaryChanged(CommentaryViewModel ? CommentaryViewModel->SelectedCommentary() : nullptr);
}

std::shared_ptr<Audio::IAudioViewData> CommentaryPlaybackController::ViewData() const {
    // The selection is the playback model's, which OnSelectedCommentaryChanged copies from the
    // view model, so the two can differ until that handler has run.
    return CommentaryPlaybackModel ? CommentaryPlaybackModel->SelectedCommentary() : nullptr;
}

void CommentaryPlaybackController::OnSelectedCommentaryChanged(const CommentaryStreamVOPtr& stream) {
    if (!CommentaryPlaybackModel || stream == CommentaryPlaybackModel->SelectedCommentary()) return;
    // Must come before the new selection is stored, since ViewData would then already return the
    // new stream and the old one would not be stopped. A null stream ends here with nothing
    // selected.
    StopPlaying();
    CommentaryPlaybackModel->SetSelectedCommentary(stream);
    if (stream && Enabled()) StartPlaying();
}

// Passes a series of guards before marking the stream as Playing. For a live stream the clock's
// lag is duration minus current time: 600 and 590 make 10 seconds, compared with
// LiveEnabledTimeZone.
void CommentaryPlaybackController::StartPlaying() {
    const auto stream = ViewData();
    if (!stream) {
        engine::Log::Error(SeekError);
        return;
    }
    if (stream->GetPlayingState() == PlayingState::Playing) return;
    // A refused feed address leaves nothing to play.
    if (stream->Url().empty()) {
        engine::Log::Warning("CommentaryPlaybackController.StartPlaying: the commentary stream has no address to play");
        return;
    }
    // The clock is too far behind the live stream.
    if (IsLive() && PlaybackModel && PlaybackModel->GetDuration() - PlaybackModel->GetCurrentTime() > LiveEnabledTimeZone)
        return;
    // No progress routine: a stream has no length to reach.
    stream->SetPlayingState(PlayingState::Playing);
    if (IsLive()) return; // from its own live position
    // The stream is already marked as Playing, so a seek that cannot be made is only logged and
    // does not undo the start.
    if (!SeekToClock()) engine::Log::Error(SeekError);
}

// Returns whether a seek could be requested, not whether it has finished.
bool CommentaryPlaybackController::SeekToClock() {
    if (!ViewData() || !PlaybackModel) return false;
    // An infinite duration has no integer value and casting it would be undefined, so the smallest
    // integer takes its place. A finite 5400.9 becomes 5400.
    const double duration = PlaybackModel->GetDuration();
    const std::int64_t total = std::isinf(duration) ? std::numeric_limits<std::int64_t>::min()
                                                    : static_cast<std::int64_t>(std::trunc(duration));
    SetSeek(static_cast<float>(PlaybackModel->GetCurrentTime()), total);
    return true;
}

// Moves a stream that is already playing to the clock's time. It starts nothing: a stopped or
// paused stream is left alone, and so is a live one, which keeps its own position.
void CommentaryPlaybackController::TryPlaying() {
    const auto stream = ViewData();
    if (!stream || stream->GetPlayingState() != PlayingState::Playing || IsLive()) return;
    if (!SeekToClock()) engine::Log::Error(SeekError);
}

void CommentaryPlaybackController::OnCommentarySeekComplete(const CommentarySeekCompleteMessage&) {
    ClearSeek();
    // The clock may have changed while the seek was waiting: if it is paused by now, the stream is
    // paused too. If it still plays, StartPlaying returns at once for a stream marked as Playing,
    // so no further seek follows.
    if (PlaybackModel) OnDataPlayStateChanged(PlaybackModel->GetPlayState());
}

// Stopped, Buffering and Unknown leave the stream as it is.
void CommentaryPlaybackController::OnDataPlayStateChanged(PlayState playState) {
    if (!Enabled() || !ViewData()) return;
    switch (playState) {
    case PlayState::Playing: StartPlaying(); break;
    case PlayState::Paused:
    case PlayState::Scrubbing:
        // A live stream cannot wait: it starts again at the live position.
        if (IsLive()) StopPlaying();
        else PausePlaying();
        break;
    default: break;
    }
}

void CommentaryPlaybackController::HandleCommentaryPlaybackControlMessage(const Audio::CommentaryPlaybackControlMessage& message) {
    switch (message.Control) {
    case PlaybackControl::Pause: PausePlaying(); break;
    case PlaybackControl::Play: StartPlaying(); break;
    case PlaybackControl::Stop: StopPlaying(); break;
    case PlaybackControl::TogglePlay:
        if (const auto stream = ViewData()) {
            switch (stream->GetPlayingState()) {
            case PlayingState::Playing: PausePlaying(); break;
            // A stream still loading is stopped rather than paused.
            case PlayingState::Loading: StopPlaying(); break;
            case PlayingState::Stopped:
            case PlayingState::Paused: StartPlaying(); break;
            }
        }
        break;
    case PlaybackControl::Seek:
        // The pointer form of any_cast gives null for another type instead of throwing, so a seek
        // sent as a double or an int is logged and dropped.
        if (const auto* position = std::any_cast<float>(&message.Value)) SetSeek(*position);
        else engine::Log::Error("[{0}] a seek needs its position in seconds as a float", ToString());
        break;
    case PlaybackControl::Restart: Restart(); break;
    case PlaybackControl::None: break;
    }
}

void CommentaryPlaybackController::Restart() {
    const std::string clock = PlaybackModel ? std::string(Korvane::ToString(PlaybackModel->GetPlayState())) : std::string();
    engine::Log::Info("restart - current state playbackmodel={0} commentary={1} ViewData={2}", clock,
                      StateOf(CommentaryViewModel ? CommentaryViewModel->SelectedCommentary() : nullptr),
                      StateOf(ViewData()));
    // A stopped or paused clock leaves nothing to restart. The other states go on, and so does a
    // missing model.
    if (PlaybackModel && (PlaybackModel->GetPlayState() == PlayState::Stopped ||
                          PlaybackModel->GetPlayState() == PlayState::Paused))
        return;
    // StartPlaying returns at once for a stream marked as Playing, so the pause is what lets it
    // run again and, for a stream that is not live, seek to the clock.
    PausePlaying();
    StartPlaying();
}

// Moves the play-state subscription from the old radio to the new one. The kept pointer is needed
// to unsubscribe later and serves TeamRadioPlaying as well; a null selection leaves no
// subscription.
void CommentaryPlaybackController::OnSelectedTeamRadioChanged(const TeamRadio::TeamRadioDataVOPtr& selectedTeamRadio) {
    if (previousSelectedTeamRadio)
        previousSelectedTeamRadio->PlayingStateChanged.RemoveListener(this, &CommentaryPlaybackController::OnTeamRadioPlayingStateChanged);
    if (selectedTeamRadio)
        selectedTeamRadio->PlayingStateChanged.AddListener(this, &CommentaryPlaybackController::OnTeamRadioPlayingStateChanged);
    previousSelectedTeamRadio = selectedTeamRadio;
}

void CommentaryPlaybackController::OnTeamRadioPlayingStateChanged(PlayingState playingState) {
    // States other than Playing, Loading and Paused included, bring the commentary back to the
    // settings volume, which is 0 when muted.
    FadeTo(playingState == PlayingState::Playing ? 0.0f : SettingsVolume());
}

void CommentaryPlaybackController::FadeTo(float target) {
    if (!CommentaryPlaybackModel) return;
    // A new fade leaves a running one alone; each step writes through the model, which the player hears.
    std::weak_ptr<Commentary::CommentaryPlaybackModel> model = CommentaryPlaybackModel;
    // The tween holds the model weakly, so a fade does not keep it alive: once it is gone, reads
    // give 0 and writes are dropped.
    engine::Tween::To<float>(
        [model] {
            const auto held = model.lock();
            return held ? held->Volume() : 0.0f;
        },
        [model](float volume) {
            if (const auto held = model.lock()) held->SetVolume(volume);
        },
        target, FadeSeconds);
}

float CommentaryPlaybackController::SettingsVolume() const {
    // Missing settings count as muted.
    if (!SettingsViewModel || SettingsViewModel->AudioMuted()) return 0;
    return SettingsViewModel->CommentaryVolume();
}

bool CommentaryPlaybackController::TeamRadioPlaying() const {
    return previousSelectedTeamRadio && previousSelectedTeamRadio->GetPlayingState() == PlayingState::Playing;
}

void CommentaryPlaybackController::OnCommentaryEnabledChanged(bool enabled) {
    const auto stream = ViewData();
    if (!stream) return;
    // Only Stopped leads to a start and only Playing to a stop; a paused or loading stream is not
    // touched by the switch.
    if (stream->GetPlayingState() == PlayingState::Stopped && enabled) StartPlaying();
    else if (stream->GetPlayingState() == PlayingState::Playing && !enabled) StopPlaying();
}

void CommentaryPlaybackController::HandleOnCommentaryVolumeChanged(float volume) {
    // While muted the new volume is not written, but it is not lost: OnAudioMutedChanged reads the
    // setting afresh when the sound returns.
    if (CommentaryPlaybackModel && !(SettingsViewModel && SettingsViewModel->AudioMuted()))
        CommentaryPlaybackModel->SetVolume(volume);
}

void CommentaryPlaybackController::OnAudioMutedChanged(bool) {
    // The event's argument is unused because SettingsVolume reads the mute flag itself. With a
    // setting of 0.8, unmuting gives 0.8, or 0 while a team radio plays; the fade after the radio
    // then brings the volume up.
    if (CommentaryPlaybackModel) CommentaryPlaybackModel->SetVolume(TeamRadioPlaying() ? 0.0f : SettingsVolume());
}

void CommentaryPlaybackController::OnApplicationStateChanged(ApplicationState newState) {
    if (newState == ApplicationState::Paused) {
        // Android keeps the stream where it was; elsewhere a paused program lets it go.
        if (engine::Application::platform() == engine::RuntimePlatform::Android) PausePlaying();
        else StopPlaying();
        return;
    }
    // On leaving the pause the clock decides: a playing clock starts the stream, a paused one does
    // not.
    if (PlaybackModel) OnDataPlayStateChanged(PlaybackModel->GetPlayState());
}

} // namespace Korvane::Commentary
