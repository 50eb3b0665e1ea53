/*
 * Keeps the playback time as a difference of wall times: epoch is the moment at which the current
 * time would have been zero, and elapsed is the time since then. While the state is Playing, a
 * routine recomputes elapsed and writes it to the model, so uneven waits do not add up to drift.
 * The model's state event leads back here and moves epoch on each report of Playing, which keeps
 * the length of a pause out of the clock. Begin has to run first, because it registers that
 * listener.
 */
#include "playback/PlaybackController.h"

#include "feed/processor/OmbrixDataProcessor2.h"
#include "feed/topics/SessionStatusExtensions.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "playback/CommentaryPlaybackJumpToSeekPositionMessage.h"

#include <algorithm>

namespace Korvane {

using Messaging::SendUsing;

// The delay of about 33 ms sets only how often the time is written. StepTime reads the wall clock,
// so a late wake makes a larger step and loses nothing.
PlaybackController::PlaybackController()
    : WAIT_DELAY(1.0f / 30.0f)
    , END_OF_FRAME() {}

void PlaybackController::Begin() {
    Controller::Begin();
    AddListeners(PlaybackModel);
}

void PlaybackController::AddListeners(const std::shared_ptr<Korvane::PlaybackModel>& model) {
    if (model)
        model->OnPlayStateChanged.AddListener(this,
                                              &PlaybackController::HandlePlaybackModelOnPlayStateChanged);
}

void PlaybackController::RemoveListeners(const std::shared_ptr<Korvane::PlaybackModel>& model) {
    if (model)
        model->OnPlayStateChanged.RemoveListener(this,
                                                 &PlaybackController::HandlePlaybackModelOnPlayStateChanged);
}

// Resuming moves epoch to fit the time already reached: paused at 50 s and resumed at 12:10:00,
// epoch becomes 12:09:10, and a step one second later gives 51 s. With the old epoch the clock
// would jump ahead by the length of the pause.
void PlaybackController::HandlePlaybackModelOnPlayStateChanged(PlayState state) {
    if (state == PlayState::Playing)
        UpdateEpoch();
    else
        UpdateElapsed();
}

void PlaybackController::StartPlayback() {
    if (!PlaybackModel) return;
    PlaybackModel->SetPlayState(PlayState::Playing);
    // The handle guards against a second routine, so a further keyframe sets Playing again but
    // starts nothing new.
    if (!updateTimeThread && Runner) updateTimeThread = Runner->RunThread(UpdateTimeThread());
}

void PlaybackController::StopPlayback() {
    if (updateTimeThread && Runner) Runner->StopThread(updateTimeThread);
    // StartPlayback tests this handle; left set, it would keep the clock from being started again.
    updateTimeThread = {};
    if (!PlaybackModel) return;
    PlaybackModel->SetCurrentTime(0);
    PlaybackModel->SetPlayState(PlayState::Stopped);
}

void PlaybackController::TogglePlayPause() {
    if (!PlaybackModel) return;
    // Any state other than Paused goes to Paused, Buffering and Stopped included.
    PlaybackModel->SetPlayState(PlaybackModel->GetPlayState() == PlayState::Paused ? PlayState::Playing
                                                                                   : PlayState::Paused);
}

void PlaybackController::SetCurrentTime(float value) {
    if (!PlaybackModel) return;
    PlaybackModel->SetCurrentTime(ClampedCurrentTime(value));
    // The order matters: epoch is derived from the time just stored, and elapsed from that epoch.
    // With the old epoch the next step would throw the clock back to where it was before the seek.
    UpdateEpoch();
    UpdateElapsed();
}

void PlaybackController::StartScrubbing() {
    if (!PlaybackModel) return;
    // Has to come before the state changes, or Scrubbing itself would be stored as the previous
    // state.
    PlaybackModel->SetPreviousPlayState(PlaybackModel->GetPlayState());
    PlaybackModel->SetPlayState(PlayState::Scrubbing);
}

void PlaybackController::StopScrubbing() {
    if (PlaybackModel) PlaybackModel->SetPlayState(PlayState::Playing);
}

void PlaybackController::UpdatePlayState(PlayState playState) {
    if (PlaybackModel && playState != PlayState::Unknown) PlaybackModel->SetPlayState(playState);
}

void PlaybackController::JumpToSeekPosition() {
    SendUsing(CommentaryPlaybackJumpToSeekPositionMessage::InstanceOf(), Dispatcher);
}

bool PlaybackController::IsFinished() const {
    return SessionModel && SessionModel->IsFinished();
}

bool PlaybackController::GetShouldBuffer() const {
    if (!SessionModel || !PlaybackModel || !SessionModel->IsLive() || IsFinished()) return false;
    // The comparison is strict. With 100 s to live and a buffer of 4 s, 96 s still plays and 96.5
    // s buffers, so a seek clamped to 96 s does not start buffering by itself.
    return PlaybackModel->GetCurrentTime() > PlaybackModel->DurationToLive() - PlaybackModel::BufferLength();
}

float PlaybackController::ClampedCurrentTime(float value) const {
    if (!SessionModel || !PlaybackModel || !SessionModel->IsLive()) return value;
    // A finished session has no live edge to keep away from, so the whole stored span is open.
    // Before that, with 100 s to live and a 4 s buffer, a request for 120 gives 96, 50 stays 50
    // and -5 gives 0.
    double upper = IsFinished() ? PlaybackModel->DeltaSpan().TotalSeconds()
                                : PlaybackModel->DurationToLive() - PlaybackModel::BufferLength();
    if (value < 0) return 0;
    return std::min(static_cast<float>(upper), value);
}

void PlaybackController::StepTime() {
    // The state is tested again because it can change while the routine waits; a paused clock must
    // not be moved by a step already due.
    if (!PlaybackModel || PlaybackModel->GetPlayState() != PlayState::Playing) return;
    UpdateElapsed();
    PlaybackModel->SetCurrentTime(elapsed.TotalSeconds());
}

void PlaybackController::BufferIfRequired() {
    // GetShouldBuffer is true only when the model exists, so the pointer needs no check of its own
    // here.
    if (GetShouldBuffer()) PlaybackModel->SetPlayState(PlayState::Buffering);
}

void PlaybackController::PlayIfBufferedEnough() {
    // Only Buffering is released, so a paused or scrubbed clock stays put. At 96.5 s with a 4 s
    // buffer, play resumes once the duration to live reaches 100.5 s.
    if (!GetShouldBuffer() && PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Buffering)
        PlaybackModel->SetPlayState(PlayState::Playing);
}

void PlaybackController::UpdateEpoch() {
    if (!PlaybackModel) return;
    try {
        epoch = WallClock::Now() - engine::TimeSpan::FromSeconds(PlaybackModel->GetCurrentTime());
    } catch (const std::exception&) {
        // An epoch that cannot be computed keeps its previous value.
    }
}

void PlaybackController::UpdateElapsed() {
    try {
        // If the subtraction throws, the assignment does not happen and elapsed keeps its last
        // value.
        elapsed = WallClock::Now() - epoch;
    } catch (const std::exception&) {
    }
}

engine::Routine PlaybackController::UpdateTimeThread() {
    auto playing = [this] { return PlaybackModel && PlaybackModel->GetPlayState() == PlayState::Playing; };
    // The loop has no exit of its own; StopPlayback ends it through the runner. Each way round
    // passes a co_await, without which it would hold the main thread.
    while (true) {
        while (playing()) {
            co_await WAIT_DELAY;
            StepTime();
            BufferIfRequired();
        }
        co_await END_OF_FRAME;
        while (!playing()) {
            co_await END_OF_FRAME;
            PlayIfBufferedEnough();
        }
    }
}

void PlaybackController::HandleKeyframe(const StreamFeeds::KeyframeLoadedMessage&) {
    StartPlayback();
}

void PlaybackController::HandleSetPlayState(const SetPlayStateMessage& message) {
    UpdatePlayState(message.PlayState);
}

void PlaybackController::HandleOnCurrentLapAndSessionPartChange(
    const Application::Data::Accordion::Messages::UpdateCurrentLapAndSessionPartMessage& message) {
    std::optional<double> target = FindJumpTarget(message.LapOrSessionNumber);
    if (!target) return;
    // The time is stored before the message goes out, so a handler that reads the model finds the
    // new, clamped position.
    SetCurrentTime(static_cast<float>(*target));
    JumpToSeekPosition();
}

std::optional<double> PlaybackController::FindJumpTarget(int number) const {
    // The shared pointer is held for the whole search because the reference below and the frames
    // read through it depend on the processor.
    const std::shared_ptr<StreamFeeds::OmbrixDataProcessor2> stored =
        Service ? Service->Processor() : nullptr;
    if (!stored) return std::nullopt;
    const StreamFeeds::OmbrixDataProcessor2& processor = *stored;
    if (SessionModel && SessionModel->SessionType() == StreamFeeds::SessionType::Race) {
        auto laps = processor.SeekAllLaps();
        if (!laps) return std::nullopt;
        for (const auto& frame : *laps) {
            // The first frame with the number wins, which is the earliest one in the order
            // SeekAllLaps gives.
            if (frame.Data && frame.Data->CurrentLap == number) return frame.Timestamp.TotalSeconds();
        }
        return std::nullopt;
    }
    // Taken for every type but Race, and also without a session model. Each Started status is
    // matched to the qualifying window at its date, and the window's timestamp is the target; if a
    // part has several starts, the first match is used.
    auto statuses = processor.SeekAllSessionStatusMessages();
    if (!statuses) return std::nullopt;
    for (const auto& frame : *statuses) {
        if (StreamFeeds::SessionStatusExtensions::GetStatus(frame.Data.get()) !=
            StreamFeeds::SessionStatusStatus::Started)
            continue;
        auto window = processor.SeekQualifyingWindow(frame.Datestamp);
        if (!window || !window->State()) continue;
        if (window->State()->SessionPart == number) return window->Timestamp().TotalSeconds();
    }
    return std::nullopt;
}

} // namespace Korvane
